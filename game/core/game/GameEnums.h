#pragma once
// The game's shared states and results, stored and compared as 32-bit integers.
#include "engine/serialize/Reflect.h"
#include "game/core/levelplay/LevelResult.h"

enum class GameState : int { LOBBY = 0, IN_GAME = 1, END_GAME = 2 };
ENG_ENUM(GameState, LOBBY, IN_GAME, END_GAME);

enum class PlayModeType : int { NORMAL = 0, HSQUEST = 1, STORY = 2 };
ENG_ENUM(PlayModeType, NORMAL, HSQUEST, STORY);

inline const char* GameStateName(GameState s) {
  switch (s) {
    case GameState::LOBBY: return "LOBBY";
    case GameState::IN_GAME: return "IN_GAME";
    case GameState::END_GAME: return "END_GAME";
  }
  return "UNKNOWN";
}
