/*
 * Loads lobby-side screens one at a time and checks what they draw after the stored player data,
 * the clock, the network state or the input changes. Each test calls Boot(), loads its screen with
 * LoadScreen, changes state through PlayerDataManager, the profile or the screen's own methods,
 * and reads the result back from child objects by path. Advance moves the clock without running a
 * frame, while StepSeconds moves clock and frames together, so a test that skips time must still
 * step before it reads a redrawn label.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Time.h"
#include "engine/input/Input.h"
#include "game/ui/PopupNoInternet.h"
#include "game/ui/TutHand.h"
#include "game/ui/screens/UICheat.h"
#include "game/ui/screens/UISetting.h"
#include "game/ui/screens/UiMainLobby.h"
#include "game/ui/screens/UiTop.h"
#include "tests/game/ui/screens/ScreenFixture.h"

namespace stretchy::test {
namespace {

using LobbyScreensTest = ScreenFixture;

// Reads the object's own active flag only. A missing child also gives false, so false does not
// tell a hidden object from an absent one.
bool Shown(eng::GameObject* go) { return go && go->activeSelf(); }
std::string TextOf(eng::GameObject* go) { return go ? go->GetComponent<eng::Text>()->text() : "<none>"; }
// Counts the icons 0 to 2 under the prefix whose alpha is above 0.9, so a full key is told from an
// empty one by opacity and not by its active flag. All three children must exist.
int FullKeys(eng::Component* screen, const std::string& prefix) {
  int n = 0;
  for (int i = 0; i < 3; ++i) n += ScreenFixture::Child(screen, prefix + std::to_string(i))->GetComponent<eng::Image>()->color().a > 0.9f;
  return n;
}

TEST_F(LobbyScreensTest, LevelKeysAndBadges) {
  Boot();
  auto* lobby = LoadScreen<UiMainLobby>("UiMainLobby");
  ASSERT_NE(lobby, nullptr);
  struct Case {
    int keys, gold, story;
    int fullKeys;
    bool house, storyBadge;
  };
  // The first level shows "Level 1"; the story badge asks for story position < display level / 5.
  const Case cases[] = {{0, 499, 0, 0, false, false}, {5, 500, 0, 3, true, false}, {2, 900, 0, 2, true, false}};
  for (const Case& c : cases) {
    PlayerDataManager::SetKey(c.keys);
    PlayerDataManager::SetGold(c.gold);
    PlayerDataManager::SetCurrentLevelStory(c.story);
    // The lobby is hidden and shown again after the store changes, so each case checks what an
    // opening draws from the new values.
    lobby->Show(false, true);
    lobby->Show(true, true);
    EXPECT_EQ(TextOf(Child(lobby, "LevelPill/TxtLevel")), "Level 1");
    // Five stored keys still count as 3, because there are only three icons to fill.
    EXPECT_EQ(FullKeys(lobby, "Keys/Key"), c.fullKeys) << c.keys << " keys";
    // 499 and 500 gold sit on the two sides of the house badge's threshold.
    EXPECT_EQ(Shown(Child(lobby, "BtnHouseSystem/Badge")), c.house) << c.gold << " gold";
    // At display level 1 the limit is 1 / 5 = 0, and story position 0 < 0 is false, so the badge
    // stays off in each case.
    EXPECT_EQ(Shown(Child(lobby, "BtnStory/Badge")), c.storyBadge);
    EXPECT_TRUE(Shown(Child(lobby, "BtnPlay")));
  }
}

TEST_F(LobbyScreensTest, StoryBadgeFollowsTheDisplayLevel) {
  Boot();
  // The cap of 12 wins ends the loop even if the level stops rising; the ASSERT_EQ below then
  // reports it.
  for (int i = 0; i < 12 && gm->DataLevel()->DisplayLevel() < 10; ++i) {
    Finish(LevelResult::Win);
    NextLevel();
  }
  auto* lobby = LoadScreen<UiMainLobby>("UiMainLobby");
  ASSERT_NE(lobby, nullptr);
  ASSERT_EQ(gm->DataLevel()->DisplayLevel(), 10);
  // Display level 10 gives 10 / 5 = 2: position 1 < 2 shows the badge, position 2 < 2 does not.
  for (auto [story, shown] : {std::pair{1, true}, std::pair{2, false}}) {
    PlayerDataManager::SetCurrentLevelStory(story);
    lobby->Show(false, true);
    lobby->Show(true, true);
    EXPECT_EQ(Shown(Child(lobby, "BtnStory/Badge")), shown) << "story position " << story;
    EXPECT_EQ(TextOf(Child(lobby, "LevelPill/TxtLevel")), "Level 10");
  }
}

TEST_F(LobbyScreensTest, GiftIsClaimedThenItsClockRunsAndItReturns) {
  Boot();
  auto* lobby = LoadScreen<UiMainLobby>("UiMainLobby");
  ASSERT_NE(lobby, nullptr);
  lobby->Show(true, true);
  ASSERT_TRUE(lobby->IsGiftShown()) << "never opened: offered";
  lobby->OnGiftReward();
  EXPECT_GE(PlayerDataManager::GetGold(), 200) << "no shop items here: the first gift pays gold";
  EXPECT_FALSE(lobby->IsGiftShown());
  // The gift waits ten minutes, so after 60 of the 600 seconds the clock reads 09:00.
  Advance(60);
  StepSeconds(0.3f);  // the clock is redrawn a few times a second
  EXPECT_TRUE(Shown(Child(lobby, "GiftClock")));
  EXPECT_EQ(TextOf(Child(lobby, "GiftClock/Time")), "09:00");
  // 60 + 540 = 600 seconds completes the wait. The jump runs no frame, so the lobby needs the
  // StepSeconds after it to notice.
  Advance(540);
  StepSeconds(0.3f);
  EXPECT_TRUE(lobby->IsGiftShown()) << "the wait ended while the lobby was open";
  EXPECT_FALSE(Shown(Child(lobby, "GiftClock")));
}

TEST_F(LobbyScreensTest, TopBarCountsGoldUpAndDrawsKeys) {
  Boot();
  PlayerDataManager::SetKey(1);
  auto* top = LoadScreen<UiTop>("UiTop");
  ASSERT_NE(top, nullptr);
  Step(1);
  EXPECT_EQ(FullKeys(top, "KeyPanel/Key"), 1);
  gm->GetProfile().AddGold(300, "");
  // 0.15 s is 9 frames, short enough to catch the counter between 0 and 300.
  StepSeconds(0.15f);
  EXPECT_GT(top->ShownGold(), 0);
  EXPECT_LT(top->ShownGold(), 300) << "counting, not jumping";
  gm->GetProfile().AddGold(100, "");  // a second change mid-count re-aims the same counter
  // The end value is 300 + 100 = 400, reached within 21 frames of the second change.
  StepSeconds(0.35f);
  EXPECT_EQ(top->ShownGold(), 400);
  EXPECT_EQ(TextOf(Child(top, "TxtGold")), "400");
}

TEST_F(LobbyScreensTest, SettingsDrawTheStoredSwitchesAndStoreTheirChanges) {
  Boot();
  // Stored before the screen is loaded, because the switches are drawn from the store at creation.
  PlayerDataManager::SetVibrationSetting(false);
  auto* settings = LoadScreen<UISetting>("UISetting");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(Shown(Child(settings, "Panel/BtnVibration/Off"))) << "stored off: drawn off at creation";
  EXPECT_FALSE(Shown(Child(settings, "Panel/BtnVibration/On")));
  EXPECT_FLOAT_EQ(Child(settings, "Panel/BtnVibration/Switch")->GetComponent<eng::Slider>()->value(), 0.0f);
  settings->Open();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f) << "the panel pauses the game";
  settings->OnClickMusic();
  EXPECT_FALSE(PlayerDataManager::GetMusicSetting());
  EXPECT_TRUE(Shown(Child(settings, "Panel/BtnMusic/Off")));
  // OnClickRing works the vibration switch: one click turns the stored false into true.
  settings->OnClickRing();
  EXPECT_TRUE(PlayerDataManager::GetVibrationSetting());
  settings->Close();
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(LobbyScreensTest, NoInternetCoverStopsGameTimeUntilTheConnectionReturns) {
  Boot();
  auto* watcher = LoadScreen<PopupNoInternet>("PopupNoInternet");
  ASSERT_NE(watcher, nullptr);
  // Set before the first frame, since that frame already makes the first check.
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  Step(1);
  EXPECT_TRUE(watcher->IsCoverShown()) << "the first check is on the first frame";
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
  eng::Reachability::SetOverride(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The time scale is 0 while the cover is up, so the repeated check has to run on time that the
  // pause does not stop.
  StepSeconds(1.05f);
  EXPECT_FALSE(watcher->IsCoverShown()) << "gone within a second of the connection returning";
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  eng::Reachability::SetOverride(eng::NetworkReachability::NotReachable);
  StepSeconds(9.5f);
  EXPECT_FALSE(watcher->IsCoverShown()) << "online, the next check waits its interval";
  // 9.5 s was too short and 9.5 + 0.6 = 10.1 s is enough, which puts the online interval at about
  // ten seconds.
  StepSeconds(0.6f);
  EXPECT_TRUE(watcher->IsCoverShown());
  // The override is static state and would carry over into later tests if it stayed set.
  eng::Reachability::SetOverride(std::nullopt);
}

TEST_F(LobbyScreensTest, DeveloperPanelExistsOnlyWhenAskedFor) {
  Boot();
  for (bool enabled : {false, true}) {
    UICheat::SetEnabled(enabled);
    // Held in a Ref because the panel may be destroyed during the next frame; the Ref then turns
    // false where a raw pointer would dangle.
    eng::Ref<UICheat> cheat(LoadScreen<UICheat>("UICheat"));
    Step(1);
    EXPECT_EQ(static_cast<bool>(cheat), enabled);
  }
  // The switch is static too, so it is put back to off for the tests that follow.
  UICheat::SetEnabled(false);
}

TEST_F(LobbyScreensTest, TutorialHandMovesAlongItsPathAndHidesAtTheFirstPress) {
  Boot();
  // The hand refers to objects under TutHandPath; unless that is loaded alongside, LoadScreen
  // would strip the reference.
  auto* hand = LoadScreen<TutHand>("TutHand", {"TutHandPath"});
  ASSERT_NE(hand, nullptr);
  eng::Transform* finger = hand->transform();
  eng::Vector3 start = finger->localPosition();
  StepSeconds(0.5f);
  EXPECT_GT((finger->localPosition() - start).magnitude(), 50.0f) << "it moves";
  eng::Input::QueuePointer(eng::PointerEventType::Down, {300, 300});
  // The press is only queued, so frames must run before the hand can react to it.
  Step(2);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
}

}  // namespace
}  // namespace stretchy::test
