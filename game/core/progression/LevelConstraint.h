#pragma once
// Where each block of level scenes starts in the build list and how often a bonus level comes.
#include <string>
#include <vector>

#include "engine/serialize/Reflect.h"
#include "game/core/progression/LevelType.h"

class LevelConstraint {
  ENG_REFLECT(LevelConstraint, void, FIELDS(bonusStep, startIndexes));

 public:
  std::vector<int> bonusStep{5};
  std::vector<int> startIndexes;

  // Throw std::out_of_range when startIndexes has no entry for the type.
  int GetStartIndex(LevelType levelType) const;
  int GetLevelCount(LevelType levelType) const;
  bool isNextLevelType(LevelType currLevelType, int level) const;
  int GetStoryLevelFormIndex(int index) const;
  int GetFreeLevelBonus() const;
  bool IsNextStoryIsFree(int currStoryLevelIndex) const;

  static bool IsNormalLevel(const std::string& sceneName);
  static bool IsBonusLevel(const std::string& sceneName);
  static bool IsTutorialLevel(const std::string& sceneName);

 private:
  void CheckHasEntry(LevelType levelType, bool forCount) const;
};
