#pragma once
// The mini-games' way to the level's result: a level without a manager is said once per call
// and nothing is counted.
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/core/levelplay/LevelManager.h"

namespace level_outcome {

inline LevelManager* Find(const eng::GameObject& caller) {
  LevelManager* lm = LevelManager::Instance();
  if (!lm) eng::Debug::LogWarning("MINIGAME: " + caller.name() + " found no level manager; nothing counted");
  return lm;
}
inline void Win(const eng::GameObject& caller) {
  if (LevelManager* lm = Find(caller)) lm->IncreaseWinCondition();
}
inline void Lose(const eng::GameObject& caller) {
  if (LevelManager* lm = Find(caller)) lm->GameLose();
}

}  // namespace level_outcome
