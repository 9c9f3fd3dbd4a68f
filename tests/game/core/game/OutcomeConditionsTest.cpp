/*
 * Checks the components that feed a level's outcome, namely the timers and the scale condition,
 * along with the single PrefabStorage instance. Most tests set winCondition before Boot, because
 * the level takes its count while loading, and then read the count or the result back from
 * Level(). The conditions either lower that count towards zero or, like the countdown, hand over a
 * result directly.
 */
#include "game/core/levelplay/CountDownToWin.h"
#include "game/core/levelplay/CountdownGameResult.h"
#include "game/core/levelplay/WinScaleCondition.h"
#include "game/core/levelplay/PrefabStorage.h"
#include "tests/game/core/game/GameLoopFixture.h"

namespace stretchy::test {
namespace {

using OutcomeTest = GameLoopFixture;

TEST_F(OutcomeTest, CountdownRestartedByReenablingStartsASecondOneAndTheFirstDecides) {
  Boot();
  gm->StartLevel();
  auto* cd = eng::GameObject::Create("Timer")->AddComponent<CountdownGameResult>();
  cd->time = 1.0f;
  cd->isLose = true;
  cd->SetEnabled(false);
  cd->OnEnable();  // simulate the re-enable below without waiting
  cd->SetEnabled(true);
  // Seventy steps are about 1.17 s, enough for countdowns of one second to run out.
  Step(70);
  EXPECT_EQ(Level()->Result(), LevelResult::Lose);
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "Level has already ended with result $Lose"))
      << "the second countdown's result is refused";
}

TEST_F(OutcomeTest, AWinConditionThatCanNeverBeReachedIsReportedAndCorrected) {
  winCondition = -5;  // 0 takes the same path: IncreaseWinCondition only wins on the step from 1 to 0
  Boot();
  EXPECT_TRUE(log.Contains(eng::LogType::Error, "winCondition -5 can never be reached")) << log.Dump();
  // The count is raised to 1, so a single success takes it to 0 and wins.
  EXPECT_EQ(Level()->WinCondition(), 1);
  gm->StartLevel();
  Level()->IncreaseWinCondition();
  EXPECT_EQ(Level()->Result(), LevelResult::Win);
}

TEST_F(OutcomeTest, ScaleConditionReportsOnceThenRemovesItself) {
  // With a count of 2, one report leaves 1, while a repeated report would show as 0.
  winCondition = 2;
  Boot();
  auto* go = eng::GameObject::Create("Blob");
  go->transform()->SetLocalScale({2, 1, 1});
  // The Ref turns false once the component is destroyed, which a plain pointer could not show.
  eng::Ref<WinScaleCondition> cond = go->AddComponent<WinScaleCondition>();
  Step(3);
  EXPECT_EQ(Level()->WinCondition(), 2);
  go->transform()->SetLocalScale({1, 1.5f, 1});
  Step(3);
  EXPECT_EQ(Level()->WinCondition(), 1) << "one report";
  EXPECT_FALSE(cond) << "then the component removed itself";
}

TEST_F(OutcomeTest, CountDownToWinReportsOnEveryStepAfterItsTime) {
  winCondition = 3;
  Boot();
  auto* c = eng::GameObject::Create("Clock")->AddComponent<CountDownToWin>();
  c->countdownTime = 0.1f;
  Step(9);  // 0.15 s: 7 fixed steps, the last ones past the time
  EXPECT_LT(Level()->WinCondition(), 3);
  // Fixed steps last 0.02 s, so the time may overshoot 0.1 by up to one step, and the tolerance is
  // just above that.
  EXPECT_NEAR(c->curtime, 0.1f, 0.021f) << "time stops growing once reached";
}

TEST_F(OutcomeTest, SecondPrefabStorageIsDestroyedWithOneWarning) {
  PrefabStorage* a = eng::GameObject::Create("A")->AddComponent<PrefabStorage>();
  eng::Ref<PrefabStorage> b = eng::GameObject::Create("B")->AddComponent<PrefabStorage>();
  auto* c = eng::GameObject::Create("C")->AddComponent<PrefabStorage>();
  EXPECT_EQ(PrefabStorage::Instance(), c) << "a storage makes itself the instance at creation";
  // Without C there are two storages and no current instance, so the next Instance call has to
  // search and finds both A and B.
  eng::Object::Destroy(c->gameObject());
  Step(1);
  log.Clear();
  EXPECT_EQ(PrefabStorage::Instance(), a) << "the first found is kept";
  EXPECT_EQ(log.Count(eng::LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "There shouldn't be more than one PrefabStorage!"));
  Step(1);
  EXPECT_FALSE(b) << "the extra storage was destroyed";
}

}  // namespace
}  // namespace stretchy::test
