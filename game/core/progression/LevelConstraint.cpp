/*
 * Works out where each level type's scenes lie in the build list and when play moves to the other
 * type. A block starts at its entry in startIndexes and ends where the next one starts, or at the
 * end of the list. The bonus rules build on those counts, and the free-story test also reads the
 * current record from DataLevelStore. Scene names are classified by the digit after a fixed
 * prefix.
 */
#include "game/core/progression/LevelConstraint.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/progression/DataLevelStore.h"
#include "game/core/progression/IDataLevel.h"

#include "engine/runtime/SceneManager.h"

namespace {
int BuildListLength() { return eng::SceneManager::sceneCountInBuildSettings(); }

// The second addition keeps negative input in range: Modulo(-1, 5) is 4, where a plain % gives -1.
// An empty or unknown block (n <= 0) gives 0.
int Modulo(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }

// `prefix` followed by a digit anywhere in the name: a plain search, as <regex> is slow to build.
bool HasDigitAfter(const std::string& name, std::string_view prefix) {
  for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at + 1)) {
    size_t digit = at + prefix.size();
    if (digit < name.size() && name[digit] >= '0' && name[digit] <= '9') return true;
  }
  return false;
}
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
  // A start of -1 marks a block without scenes, and the count passes that mark on.
  if (start == -1) return -1;
  // With starts {2, 10} and 12 scenes, the first type has 10 - 2 = 8 levels and the last has 12 -
  // 10 = 2.
  if (t + 1 >= startIndexes.size()) return BuildListLength() - start;
  return startIndexes[t + 1] - start;
}

bool LevelConstraint::isNextLevelType(LevelType currLevelType, int level) const {
  auto t = static_cast<size_t>(currLevelType);
  // A type without a step switches after every level; with the default {5} this is the case for
  // Bonus.
  if (t >= bonusStep.size()) return true;
  int step = bonusStep[t];
  if (step == 0) return true;  // a zero step would divide by zero: treat it as "every level"
  // With start 1 and step 5, levels 5, 10 and 15 give true. The at() throws if startIndexes lacks
  // the type.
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
  // Display level 12 gives 12 / 5 = 2, so wrapped indexes 0 and 1 are free. Without a record the
  // limit is 0 and none is.
  return Modulo(currStoryLevelIndex + 1, GetLevelCount(LevelType::Bonus)) < display / 5;
}

// "Level Bonus 3" does not match, as a letter follows "Level ".
bool LevelConstraint::IsNormalLevel(const std::string& sceneName) { return HasDigitAfter(sceneName, "Level "); }

bool LevelConstraint::IsBonusLevel(const std::string& sceneName) { return HasDigitAfter(sceneName, "Level Bonus "); }

bool LevelConstraint::IsTutorialLevel(const std::string& sceneName) {
  return HasDigitAfter(sceneName, "Level Tutorial ");
}

ENG_REGISTER(LevelConstraint);
