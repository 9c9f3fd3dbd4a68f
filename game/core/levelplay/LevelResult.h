#pragma once
// How a level ended, stored and compared as a 32-bit integer.
#include "engine/serialize/Reflect.h"

enum class LevelResult : int { NotDecided = 0, Win = 1, Lose = 2 };
ENG_ENUM(LevelResult, NotDecided, Win, Lose);

inline const char* LevelResultName(LevelResult r) {
  switch (r) {
    case LevelResult::NotDecided: return "NotDecided";
    case LevelResult::Win: return "Win";
    case LevelResult::Lose: return "Lose";
  }
  return "Unknown";
}
