/*
 * Steps or sets the level number of one type, keeping it within the type's block.
 */
#include "game/core/progression/LevelTypeInfo.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/progression/LevelConstraint.h"

int LevelTypeInfo::IncreaseLevel(const LevelConstraint& constraint) {
  int count = constraint.GetLevelCount(levelType);
  currentLevel += 1;
  maxLevel = std::max(maxLevel, currentLevel);
  // Tests the highest level, not the current one, so replay stays random once the block was
  // passed.
  if (maxLevel <= count) return currentLevel;
  int finished = currentLevel - 1;
  int r = eng::Random::Range(1, count);
  // Redrawn only once, so a repeat remains possible.
  if (r == finished) r = eng::Random::Range(1, count);
  currentLevel = r;
  return currentLevel;
}

void LevelTypeInfo::SetLevel(int level, const LevelConstraint& constraint) {
  // The inner max keeps the bounds valid when the count is 0 or -1; the level is then 1.
  currentLevel = std::clamp(level, 1, std::max(1, constraint.GetLevelCount(levelType)));
}
