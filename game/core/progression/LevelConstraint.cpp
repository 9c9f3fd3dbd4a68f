#include "game/core/progression/LevelConstraint.h"

#include <regex>
#include <stdexcept>
#include <string>

#include "game/core/progression/DataLevelStore.h"
#include "game/core/progression/IDataLevel.h"

#include "engine/runtime/SceneManager.h"

namespace {
int BuildListLength() { return eng::SceneManager::sceneCountInBuildSettings(); }

int Modulo(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }
}  // namespace

void LevelConstraint::CheckHasEntry(LevelType levelType, bool forCount) const {
  auto t = static_cast<size_t>(levelType);
  if (t < startIndexes.size()) return;
  if (forCount) throw std::out_of_range(std::string("startIndexes lacks a value for ") + LevelTypeName(levelType));
  throw std::out_of_range("startIndexes has less values than LevelType. There should be " +
                          std::to_string(kLevelTypeCount) + " values.");
}

int LevelConstraint::GetStartIndex(LevelType levelType) const {
  CheckHasEntry(levelType, false);
  return startIndexes[static_cast<size_t>(levelType)];
}

int LevelConstraint::GetLevelCount(LevelType levelType) const {
  CheckHasEntry(levelType, true);
  auto t = static_cast<size_t>(levelType);
  int start = startIndexes[t];
  if (start == -1) return -1;
  if (t + 1 >= startIndexes.size()) return BuildListLength() - start;
  return startIndexes[t + 1] - start;
}

bool LevelConstraint::isNextLevelType(LevelType currLevelType, int level) const {
  auto t = static_cast<size_t>(currLevelType);
  if (t >= bonusStep.size()) return true;
  int step = bonusStep[t];
  if (step == 0) return true;  // a zero step would divide by zero: treat it as "every level"
  return (level + 1 - startIndexes.at(t)) % step == 0;
}

int LevelConstraint::GetStoryLevelFormIndex(int index) const {
  return GetStartIndex(LevelType::Bonus) + Modulo(index, GetLevelCount(LevelType::Bonus));
}

int LevelConstraint::GetFreeLevelBonus() const {
  return GetLevelCount(LevelType::Bonus) * (bonusStep.empty() ? 0 : bonusStep[0]);
}

bool LevelConstraint::IsNextStoryIsFree(int currStoryLevelIndex) const {
  auto record = DataLevelStore::Current();
  int display = record ? record->DisplayLevel() : 1;
  return Modulo(currStoryLevelIndex + 1, GetLevelCount(LevelType::Bonus)) < display / 5;
}

bool LevelConstraint::IsNormalLevel(const std::string& sceneName) {
  static const std::regex pattern("Level \\d");
  return std::regex_search(sceneName, pattern);
}

bool LevelConstraint::IsBonusLevel(const std::string& sceneName) {
  static const std::regex pattern("Level Bonus \\d");
  return std::regex_search(sceneName, pattern);
}

bool LevelConstraint::IsTutorialLevel(const std::string& sceneName) {
  static const std::regex pattern("Level Tutorial \\d");
  return std::regex_search(sceneName, pattern);
}

ENG_REGISTER(LevelConstraint);
