#pragma once
// The hard-wired outcome calls of the level components, said (with the caller's module and
// name) when the scene has no level manager.
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/core/levelplay/LevelManager.h"

inline LevelManager* FindLevel(const eng::GameObject& caller, const char* module) {
  LevelManager* lm = LevelManager::Instance();
  if (!lm) eng::Debug::LogWarning(std::string(module) + ": " + caller.name() + " found no level manager; no outcome");
  return lm;
}

inline void CountSuccess(const eng::GameObject& caller, const char* module) {
  if (LevelManager* lm = FindLevel(caller, module)) lm->IncreaseWinCondition();
}

inline void LoseLevel(const eng::GameObject& caller, const char* module) {
  if (LevelManager* lm = FindLevel(caller, module)) lm->GameLose();
}
