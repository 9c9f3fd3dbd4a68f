#pragma once
// Progress within one level type: the current level number and the highest ever reached.
#include <climits>

#include "game/core/progression/LevelType.h"

class LevelConstraint;

class LevelTypeInfo {
 public:
  explicit LevelTypeInfo(LevelType type = LevelType::Normal) : levelType(type) {}

  LevelType GetLevelType() const { return levelType; }
  void SetLevelType(LevelType type) { levelType = type; }
  int CurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int level) { currentLevel = level; }
  int MaxLevel() const { return maxLevel; }

  // Moves to the next level; once every level was reached, replays at random (never the last).
  int IncreaseLevel(const LevelConstraint& constraint);
  void SetLevel(int level, const LevelConstraint& constraint);

  LevelType levelType;
  int currentLevel = 1;
  int maxLevel = INT_MIN;
};
