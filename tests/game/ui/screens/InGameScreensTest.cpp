/*
 * Loads the in-level bar and the lose screen into a booted game, shows them in different play
 * modes and moves time on to check which buttons are offered and when. The mode is written to gm
 * before a screen is shown, as the screens choose their buttons by it. Their timers start with the
 * showing, so a screen is hidden before it is tried in another mode.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/UIInGameBtn.h"
#include "game/ui/screens/UiLose.h"
#include "tests/game/ui/screens/ScreenFixture.h"

namespace stretchy::test {
namespace {

using InGameScreensTest = ScreenFixture;

// A missing child counts as not shown instead of stopping the test.
bool Shown(eng::GameObject* go) { return go && go->activeSelf(); }

TEST_F(InGameScreensTest, BarOffersRestartThenSkipInNormalPlayAndOnlyBackInAQuest) {
  Boot();
  auto* bar = LoadScreen<UIInGameBtn>("UIInGameBtn");
  ASSERT_NE(bar, nullptr);
  struct Case {
    PlayModeType mode;
    bool retry, back;
  };
  for (Case c : {Case{PlayModeType::NORMAL, true, false}, Case{PlayModeType::HSQUEST, false, true},
                 Case{PlayModeType::STORY, false, false}}) {
    gm->playModeType = c.mode;
    bar->Show(true, true);
    EXPECT_EQ(Shown(Child(bar, "BtnRestart")), c.retry);
    EXPECT_EQ(Shown(Child(bar, "BtnBack")), c.back);
    // The two steps end at 9.9 s and 10.1 s, on either side of the wait. In quest and story play
    // the second check shows that the skip button stays away.
    StepSeconds(9.9f);
    EXPECT_FALSE(Shown(Child(bar, "BtnSkipLevel"))) << "not before ten seconds";
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(Child(bar, "BtnSkipLevel")), c.mode == PlayModeType::NORMAL);
    bar->Show(false, true);
  }
}

TEST_F(InGameScreensTest, LoseScreenRetryWaitsForItsLabelAndSkipEndsWithTheRing) {
  Boot();
  auto* lose = LoadScreen<UiLose>("UiLose");
  ASSERT_NE(lose, nullptr);
  auto* retry = Child(lose, "Panel/BtnRetry")->GetComponent<eng::Button>();
  lose->Show(true, true);
  EXPECT_TRUE(Shown(Child(lose, "Panel/BtnSkipLevel/TextSkip")));
  EXPECT_FALSE(Shown(Child(lose, "Panel/BtnSkipLevel/TextRetry")));
  // 3.4 s and 3.6 s lie on either side of the moment retry unlocks; the 6.5 s step then brings the
  // total to 10.1 s.
  StepSeconds(3.4f);
  EXPECT_FALSE(retry->IsInteractable()) << "the retry label is still fading in";
  EXPECT_TRUE(lose->CanSkip());
  StepSeconds(0.2f);
  EXPECT_TRUE(retry->IsInteractable());
  StepSeconds(6.5f);
  EXPECT_FALSE(lose->CanSkip()) << "the ring is full";
  EXPECT_FALSE(Shown(Child(lose, "Panel/BtnSkipLevel")));

  lose->Show(false, true);
  gm->playModeType = PlayModeType::HSQUEST;
  lose->Show(true, true);
  EXPECT_TRUE(lose->CanSkip()) << "shown again: a fresh ring";
  EXPECT_TRUE(Shown(Child(lose, "Panel/BtnSkipLevel/TextRetry"))) << "a quest retries instead of skipping";
}

TEST_F(InGameScreensTest, SkipVideoMovesOnOnlyWhenItPaid) {
  Boot();
  auto* lose = LoadScreen<UiLose>("UiLose");
  ASSERT_NE(lose, nullptr);
  int level = gm->CurrentLevel();
  lose->Show(true, true);
  // The outcome is handed in directly, 0 for unpaid and 1 for paid, so no ad has to run.
  lose->OnSkipRewarded(0);
  ASSERT_TRUE(StepUntil([&] { return !gm->IsLevelLoading(); }, 30));
  EXPECT_EQ(gm->CurrentLevel(), level) << "a failed video replays the level";
  EXPECT_FALSE(lose->IsShow());
  // The first outcome closed the screen, so it is shown again before the second.
  lose->Show(true, true);
  lose->OnSkipRewarded(1);
  ASSERT_TRUE(StepUntil([&] { return !gm->IsLevelLoading(); }, 30));
  EXPECT_EQ(gm->CurrentLevel(), level + 1);
}

}  // namespace
}  // namespace stretchy::test
