/*
 * Checks how the level record advances, how it is stored as JSON and how bad stored values are
 * repaired. A test usually writes text under the DataLevel key or keeps the empty store, calls
 * Fresh to have it read, and compares the level, the display number and the build index. The
 * constraint set by Layout decides the limits: it holds the first build index of each type and the
 * bonus step, and the build list supplies the level counts. The last tests look at the constraint
 * alone, including its errors and its scene name checks.
 */
#include <nlohmann/json.hpp>

#include "tests/game/core/progression/ProgressionFixture.h"

namespace stretchy::test {
namespace {

using ProgressionTest = ProgressionFixture;

TEST_F(ProgressionTest, FreshRecordStartsAtTheFirstNormalLevel) {
  auto r = Fresh();
  EXPECT_EQ(r->GetLevelType(), LevelType::Normal);
  EXPECT_EQ(r->DisplayLevel(), 1);
  EXPECT_EQ(r->InfoFor(LevelType::Normal).currentLevel, 1);
  EXPECT_EQ(r->InfoFor(LevelType::Bonus).currentLevel, 1);
  EXPECT_EQ(r->GetBuildIndex(), 2) << "startIndexes[Normal]";
}

TEST_F(ProgressionTest, BonusLevelFollowsEveryFifthNormalWinAndDisplayCountsNormalsOnly) {
  auto r = Fresh();
  struct Expect {
    LevelType type;
    int display;
    int buildIndex;
  };
  // After each win: normal levels 2..5, then the bonus block, then normal 6 with display +1.
  const Expect after[] = {{LevelType::Normal, 2, 3}, {LevelType::Normal, 3, 4}, {LevelType::Normal, 4, 5},
                          {LevelType::Normal, 5, 6}, {LevelType::Bonus, 5, 9},  {LevelType::Normal, 6, 7},
                          {LevelType::Normal, 7, 8}};
  // Normal level n has build index 1 + n and the bonus block starts at 2 + 7 = 9. Win five
  // therefore goes to 9 with the display still at 5, and win six returns to normal level 6 at
  // index 7.
  for (size_t i = 0; i < std::size(after); ++i) {
    r->IncreaseLevel();
    EXPECT_EQ(r->GetLevelType(), after[i].type) << "after win " << i + 1;
    EXPECT_EQ(r->DisplayLevel(), after[i].display) << "after win " << i + 1;
    EXPECT_EQ(r->GetBuildIndex(), after[i].buildIndex) << "after win " << i + 1;
  }
}

TEST_F(ProgressionTest, AfterTheLastLevelLevelsReplayAtRandomNeverTheLast) {
  Layout(4, 1);
  LevelTypeInfo normal(LevelType::Normal);
  for (int i = 0; i < 3; ++i) normal.IncreaseLevel(constraint);
  ASSERT_EQ(normal.currentLevel, 4);
  // Starting from 4, which is never drawn, keeps the first draw from counting as a repeat.
  int previous = 4, repeats = 0;
  for (int i = 0; i < 300; ++i) {
    int level = normal.IncreaseLevel(constraint);
    ASSERT_GE(level, 1);
    ASSERT_LE(level, 3) << "the last level of the type is never drawn";
    repeats += level == previous ? 1 : 0;
    previous = level;
  }
  // A repeat needs the second draw to hit the same level again: about 1 in 9 here.
  EXPECT_GT(repeats, 10);
  // At 1 in 9, 300 draws give about 33 repeats, well inside both bounds. A single plain draw among
  // three levels would give about 100 and fail here, and a rule that forbids repeats would give 0
  // and fail above.
  EXPECT_LT(repeats, 60);
  // The maximum ends one past the four levels, and 300 replays do not push it further.
  EXPECT_EQ(normal.maxLevel, 5);
}

TEST_F(ProgressionTest, SetLevelClampsAndSetLevelByBuildIndexChangesNothing) {
  auto r = Fresh();
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {3, 3}, {7, 7}, {12, 7}};
  for (auto [in, stored] : cases) {
    r->SetLevel(LevelType::Normal, in);
    EXPECT_EQ(r->GetCurrentLevel(), stored) << "SetLevel(Normal, " << in << ")";
  }
  // Comparing the full JSON text covers the whole record, not just the current level.
  std::string before = r->ToJson();
  r->SetLevel(5);
  EXPECT_EQ(r->ToJson(), before);
}

TEST_F(ProgressionTest, RecordIsStoredAsJsonAndOldRecordsGainMissingTypes) {
  auto r = Fresh();
  r->IncreaseLevel();
  // The test makes no save call, so IncreaseLevel itself must have written the record to the
  // store.
  auto stored = nlohmann::json::parse(eng::PlayerPrefs::GetString("DataLevel"));
  EXPECT_EQ(stored["levelType"], 0);
  EXPECT_EQ(stored["displayLevel"], 2);
  EXPECT_EQ(stored["isKeyCollected"], false);
  EXPECT_EQ(stored["levelTypesIndex"]["Normal"]["currentLevel"], 2);
  // A type that has not been advanced yet keeps INT_MIN as its maximum, and that value is stored
  // as it is.
  EXPECT_EQ(stored["levelTypesIndex"]["Bonus"]["maxLevel"], INT_MIN);

  eng::PlayerPrefs::SetString("DataLevel",
                              R"({"levelType":0,"displayLevel":4,"isKeyCollected":true,"levelTypesIndex":)"
                              R"({"Normal":{"levelType":0,"currentLevel":4,"maxLevel":4}}})");
  // Fresh reads the store again, so overwriting the key is enough to play the part of an older
  // save without a Bonus entry.
  auto old = Fresh();
  EXPECT_EQ(old->DisplayLevel(), 4);
  EXPECT_TRUE(old->IsKeyCollected());
  EXPECT_EQ(old->InfoFor(LevelType::Bonus).currentLevel, 1) << "a missing type is added fresh";
}

TEST_F(ProgressionTest, DamagedRecordIsKeptAsideAndJsonNullIsNotCurrent) {
  eng::PlayerPrefs::SetString("DataLevel", "{\"levelType\": 0, \"displayLevel\": ");
  auto r = Fresh();
  EXPECT_EQ(r->DisplayLevel(), 1) << "a fresh record";
  EXPECT_EQ(eng::PlayerPrefs::GetString(PlayerDataManager::kBrokenDataLevelKey),
            "{\"levelType\": 0, \"displayLevel\": ");
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "DataLevel is not a valid record"));
  // The cut text is 33 characters long, so the parser fails at column 34, where the input ends.
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "line 1, column 34: syntax error")) << log.Dump();

  eng::PlayerPrefs::SetString("DataLevel", "null");
  // The text null parses without error, so it does not take the damaged route. The current record
  // is fetched beforehand to show that the one returned for null is a separate object.
  auto previous = PlayerDataManager::CurrentDataLevel();
  auto fresh = Fresh();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(PlayerDataManager::CurrentDataLevel(), previous) << "the null record does not become current";
}

TEST_F(ProgressionTest, OutOfRangeStoredLevelsAreBroughtBackIntoTheBuildList) {
  // 7 normal levels at build indexes 2..8: every stored value must give one of them.
  struct Case {
    const char* stored;
    int level;
  };
  // Numbers are limited to 1..7 before they are narrowed to int: 4294967298 is 2^32 + 2 and would
  // turn into 2 if its upper bits were dropped, but must give 7. Fractions are rounded, so 3.6
  // gives 4, and values that are not numbers fall back to 1.
  const Case cases[] = {{"0", 1},          {"-5", 1},     {"8", 7},        {"11", 7},       {"2147483647", 7},
                        {"-2147483648", 1}, {"1e300", 7},  {"-1e300", 1},   {"1e19", 7},     {"4294967298", 7}, {"3.6", 4},
                        {"\"4\"", 1},      {"null", 1},   {"[2]", 1},      {"true", 1}};
  for (const Case& c : cases) {
    eng::PlayerPrefs::SetString("DataLevel", std::string(R"({"levelType":0,"displayLevel":3,"levelTypesIndex":{"Normal":{"currentLevel":)") +
                                                 c.stored + "}}}");
    // Clearing the log for each case means a warning left by an earlier one cannot satisfy the
    // check below.
    log.Clear();
    auto r = Fresh();
    EXPECT_EQ(r->InfoFor(LevelType::Normal).currentLevel, c.level) << "stored " << c.stored;
    EXPECT_EQ(r->GetBuildIndex(), 1 + c.level) << "stored " << c.stored;
    EXPECT_EQ(r->DisplayLevel(), 3) << "the rest of the record is kept with stored " << c.stored;
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "PROGRESS: ")) << "stored " << c.stored;
  }
}

TEST_F(ProgressionTest, BadStoredTypeAndDisplayLevelAreReplacedAndNeverOverflow) {
  eng::PlayerPrefs::SetString("DataLevel", R"({"levelType":7,"displayLevel":1e300,"isKeyCollected":"yes"})");
  auto r = Fresh();
  EXPECT_EQ(r->GetLevelType(), LevelType::Normal);
  EXPECT_FALSE(r->IsKeyCollected());
  // The exact replacement for 1e300 is left open. It only has to stay large and leave room below
  // the int limit for the three increases that follow.
  int display = r->DisplayLevel();
  EXPECT_GT(display, 1000);
  for (int i = 0; i < 3; ++i) r->IncreaseLevelNotChangeType();
  EXPECT_EQ(r->DisplayLevel(), display + 3);
  EXPECT_TRUE(eng::PlayerPrefs::GetString(PlayerDataManager::kBrokenDataLevelKey).empty())
      << "bad values are repaired, not a reason to drop the record";

  eng::PlayerPrefs::SetString("DataLevel", R"({"displayLevel":-4,"levelTypesIndex":{"Normal":{"currentLevel":2}}})");
  EXPECT_EQ(Fresh()->DisplayLevel(), 1);
}

TEST_F(ProgressionTest, ConstraintFailuresNameTheList) {
  LevelConstraint none;
  // One start index covers Normal alone, so both lookups for Bonus run past the list, each with
  // its own message.
  none.startIndexes = {2};
  EXPECT_THROW(none.GetStartIndex(LevelType::Bonus), std::out_of_range);
  try {
    none.GetLevelCount(LevelType::Bonus);
    FAIL() << "expected a failure";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "startIndexes lacks a value for Bonus");
  }
  try {
    none.GetStartIndex(LevelType::Bonus);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "startIndexes has less values than LevelType. There should be 2 values.");
  }
  // A record made directly, not through Fresh, has no constraint, and asking for it logs an error
  // and falls back to a default instead of throwing.
  auto r = std::make_shared<PegasusDataLevel>();
  r->GetLevelConstraint();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "levelConstraint is not set, using default value!"));
}

TEST_F(ProgressionTest, StoryLevelsMapOntoBonusScenesAndOneMoreIsFreeEveryFiveLevels) {
  Layout(10, 12);
  auto r = Fresh();
  for (int i = 0; i < 22; ++i) r->IncreaseLevelNotChangeType();  // display level 23
  ASSERT_EQ(r->DisplayLevel(), 23);
  EXPECT_EQ(constraint.GetStoryLevelFormIndex(0), 12);
  // The twelve bonus scenes start at 2 + 10 = 12 and story numbers wrap around them: 13 % 12 = 1,
  // which gives 12 + 1 = 13.
  EXPECT_EQ(constraint.GetStoryLevelFormIndex(13), 13);
  // The argument is the story level before the one asked about, so -1 asks about level 0. Display
  // level 23 gives 23 / 5 = 4 free levels, 0 to 3, and the wrap makes 12 to 15 free as well.
  for (int next = 0; next < 24; ++next)
    EXPECT_EQ(constraint.IsNextStoryIsFree(next - 1), next % 12 < 4) << "story level " << next;
  // Twelve bonus levels at one per five display levels need 12 * 5 = 60.
  EXPECT_EQ(constraint.GetFreeLevelBonus(), 60);
  EXPECT_TRUE(LevelConstraint::IsNormalLevel("Level 12"));
  EXPECT_TRUE(LevelConstraint::IsNormalLevel("Level Level 3"));
  EXPECT_FALSE(LevelConstraint::IsNormalLevel("Level Bonus 3"));
  EXPECT_FALSE(LevelConstraint::IsNormalLevel("Level "));
  EXPECT_TRUE(LevelConstraint::IsBonusLevel("Level Bonus 3"));
  EXPECT_FALSE(LevelConstraint::IsBonusLevel("Level 3"));
  EXPECT_TRUE(LevelConstraint::IsTutorialLevel("Level Tutorial 1"));
}

}  // namespace
}  // namespace stretchy::test
