// A fresh player plays through more than one bonus cycle with the autoplay player: the order of
// the scenes, the display level, the stored progression record and the gold follow the rules of
// the level order, worked out here independently of the game's own code.
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/runtime/Scene.h"
#include "engine/ui/Text.h"
#include "tests/content/ContentFixture.h"
#include "game/ui/UiController.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/data/PlayerDataManager.h"

namespace stretchy::test {
namespace {

using nlohmann::json;

// The progression as the rules describe it: per type a current and a highest level; a win moves
// the current level on, past the last one it is drawn at random (so the model takes the stored
// value there, after checking its range); the type changes when (level + 1 - start) is a
// multiple of the type's bonus step (always, for a type without a step); the display level
// counts normal levels only.
struct ProgressionModel {
  std::vector<int> start;
  std::vector<int> step;
  std::vector<int> count;
  int type = 0;
  int display = 1;
  int current[2] = {1, 1};
  int highest[2] = {INT_MIN, INT_MIN};

  int BuildIndex() const { return start[type] + current[type] - 1; }
  void Win(const json& stored) {
    int& cur = current[type];
    cur += 1;
    highest[type] = std::max(highest[type], cur);
    if (highest[type] > count[type]) {
      int drawn = stored.at("levelTypesIndex").at(type == 0 ? "Normal" : "Bonus").at("currentLevel").get<int>();
      EXPECT_GE(drawn, 1);
      EXPECT_LE(drawn, std::max(1, count[type] - 1)) << "a replay never draws the last level";
      cur = drawn;
    }
    bool change = type >= static_cast<int>(step.size()) || (cur + 1 - start[type]) % step[type] == 0;
    if (change) type = (type + 1) % 2;
    if (type == 0) display += 1;
  }
  void ExpectStored(const json& r) const {
    EXPECT_EQ(r.at("levelType").get<int>(), type);
    EXPECT_EQ(r.at("LevelType").get<int>(), type);
    EXPECT_EQ(r.at("displayLevel").get<int>(), display);
    EXPECT_EQ(r.at("DisplayLevel").get<int>(), display);
    EXPECT_FALSE(r.at("isKeyCollected").get<bool>());
    const char* names[2] = {"Normal", "Bonus"};
    for (int t = 0; t < 2; ++t) {
      const json& info = r.at("levelTypesIndex").at(names[t]);
      EXPECT_EQ(info.at("levelType").get<int>(), t);
      EXPECT_EQ(info.at("currentLevel").get<int>(), current[t]) << names[t];
      EXPECT_EQ(info.at("maxLevel").get<int>(), highest[t]) << names[t];
    }
  }
};

struct Played {
  std::string line;
  int buildIndex = -1;
  int gold = 0;
  std::string unlockBonus;
  json record;
};

class ProgressionTest : public ContentFixture {};

TEST_F(ProgressionTest, AFreshPlayerGoesThroughTwoBonusCyclesByTheRules) {
  std::vector<Played> played;
  int bonusPlays = 0;
  bool done = false;
  BootWithAutoPlayer(0);
  player->report = [&](const std::string& line) {
    Played p;
    p.line = line;
    p.buildIndex = Game()->GetLevelManager()->gameObject()->scene()->buildIndex();
    p.gold = PlayerDataManager::GetGold();
    p.unlockBonus = std::to_string(eng::PlayerPrefs::GetInt("UnlockLevelBonus", -1));
    p.record = json::parse(eng::PlayerPrefs::GetString("DataLevel", "null"));
    const bool bonus = p.buildIndex >= Game()->GetLevelConstraint().startIndexes[1];
    if (bonusPlays == 2 && !bonus) done = true;  // back to normal after the second bonus level
    bonusPlays += bonus ? 1 : 0;
    played.push_back(std::move(p));
  };
  ASSERT_TRUE(StepUntil([&] { return done || played.size() >= 40; }, 60 * 60 * 16)) << played.size() << " levels";
  ASSERT_TRUE(done) << "two bonus levels within 40 levels";
  const int n = static_cast<int>(played.size());
  // The first level's multiply is free (gold times the bar, which shows no collect button
  // there); every later win is collected plainly.
  ASSERT_GE(n, 2);
  const int firstWin = played[1].gold;
  EXPECT_TRUE(firstWin == 200 || firstWin == 400 || firstWin == 600) << firstWin;
  // A bonus turn pays three times the gold.
  const int bonusStart = Game()->GetLevelConstraint().startIndexes[1];
  auto pay = [&](int k) { return k == 0 ? firstWin : played[static_cast<size_t>(k)].buildIndex >= bonusStart ? 300 : 100; };
  auto goldBefore = [&](int k) {
    int gold = 0;
    for (int i = 0; i < k; ++i) gold += pay(i);
    return gold;
  };
  ASSERT_TRUE(StepUntil([&] { return PlayerDataManager::GetGold() == goldBefore(n); }, 120)) << "the last win is collected";

  LevelConstraint& c = Game()->GetLevelConstraint();
  const int scenes = eng::SceneManager::sceneCountInBuildSettings();
  ProgressionModel model{c.startIndexes, c.bonusStep, {c.startIndexes[1] - c.startIndexes[0], scenes - c.startIndexes[1]}};
  std::vector<int> order;
  int bonusSeen = 0;
  for (int k = 0; k < n; ++k) {
    const Played& p = played[static_cast<size_t>(k)];
    SCOPED_TRACE("level " + std::to_string(k + 1) + ": " + p.line);
    const std::string scene = std::filesystem::path(eng::SceneManager::GetScenePathByBuildIndex(p.buildIndex)).stem().string();
    EXPECT_EQ(p.buildIndex, model.BuildIndex());
    EXPECT_EQ(p.line, "level " + std::to_string(model.display) + " " + scene + ": Win");
    EXPECT_EQ(p.gold, goldBefore(k)) << "the gold of every win collected before this one";
    if (model.type == 1) {
      // The first pass through the bonus block is free (up to the display level of bonus
      // scenes times the step); later bonus levels are locked (the offer to unlock them is not
      // built, so the lobby opens and they are played anyway).
      EXPECT_EQ(p.unlockBonus, model.display <= c.GetFreeLevelBonus() ? "1" : "0") << "bonus " << bonusSeen;
      ++bonusSeen;
    }
    model.Win(p.record);
    model.ExpectStored(p.record);
    order.push_back(p.buildIndex);
  }
  // The first cycle leaves nothing to chance: five normal levels, the bonus level, the sixth.
  const int s0 = c.startIndexes[0], s1 = c.startIndexes[1];
  ASSERT_GE(order.size(), 7u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 7), (std::vector<int>{s0, s0 + 1, s0 + 2, s0 + 3, s0 + 4, s1, s0 + 5}));

  // The top bar shows the stored gold once its count-up (0.3 s) has run.
  Step(30);
  eng::Transform* goldText = Game()->GetUiController()->UiTop->transform()->Find("TxtGold");
  ASSERT_NE(goldText, nullptr);
  EXPECT_EQ(goldText->gameObject()->GetComponent<eng::Text>()->text(), std::to_string(goldBefore(n)));
}

}  // namespace
}  // namespace stretchy::test
