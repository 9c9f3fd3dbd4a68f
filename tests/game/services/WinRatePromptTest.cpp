/*
 * Checks when a win leads to the rating prompt and how that prompt comes up. The plain fixture
 * asks the level rule directly. The screen fixture builds a popup and an inactive win object, and
 * the tests then switch that object on and off and count frames. Both depend on the stored flag
 * under Helper::KeyShowRate, which is set once the popup has been shown and from then on blocks
 * the prompt.
 */
#include "game/services/WinRatePrompt.h"

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/services/PopupRateGame.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using eng::PlayerPrefs;

class WinRatePromptTest : public ServicesFixture {
 protected:
  // Remote values activated in an earlier run, taken up by the service's start.
  void RemoteValues(const std::string& json) {
    // The file has to be in place before RemoteConfigServiceInit runs, because that start is what
    // reads it.
    WriteFile(dataDir / "remote_config.json",
              R"({"fetched": )" + json + R"(, "active": )" + json + R"(, "hasFetched": true, "fetchTime": 0})");
    NimbusRemoteConfig::RemoteConfigServiceInit();
    ASSERT_TRUE(Pump([] { return NimbusRemoteConfig::InitSuccess; }));
  }
};

TEST_F(WinRatePromptTest, DueFromTheConfiguredLevelUntilOffered) {
  // Default level 4 while no remote value is there.
  for (auto [level, due] : {std::pair{1, false}, {3, false}, {4, true}, {9, true}})
    EXPECT_EQ(WinRatePrompt::IsDue(level), due) << "level " << level;
  // Level 9 was due a moment ago, so the flag alone turns the answer to false.
  PlayerPrefs::SetInt(Helper::KeyShowRate, 1);
  EXPECT_FALSE(WinRatePrompt::IsDue(9)) << "offered once in the game's life";
}

class WinRatePromptScreenTest : public WinRatePromptTest {
 protected:
  void SetUp() override {
    WinRatePromptTest::SetUp();
    // Lowers the threshold to 1, since a fresh record would stay below the default of 4.
    RemoteValues(R"({"config_show_rate_game": "1"})");
    AddGameManager();  // a fresh record: display level 1
    // This hook is static and outlives the test, so TearDown clears it again.
    PopupRateGame::playButtonSound = [] {};
    popupObject = eng::GameObject::Create("PopupRateGame", nullptr, std::make_unique<eng::RectTransform>());
    popup = popupObject->AddComponent<PopupRateGame>();
    win = eng::GameObject::Create("UiWin");
    // Switched off before the prompt is added, so the wait begins only when a test activates the
    // object.
    win->SetActive(false);
    win->AddComponent<WinRatePrompt>();
  }
  void TearDown() override {
    PopupRateGame::playButtonSound = nullptr;
    WinRatePromptTest::TearDown();
  }
  eng::GameObject* popupObject = nullptr;
  PopupRateGame* popup = nullptr;
  eng::GameObject* win = nullptr;
};

TEST_F(WinRatePromptScreenTest, WinScreenOpensThePopupHalfASecondLaterOnce) {
  ASSERT_FALSE(popupObject->activeSelf()) << "hidden at creation";
  win->SetActive(true);  // the win screen opens
  Step(27);              // 0.45 s
  EXPECT_FALSE(popup->isShow());
  EXPECT_EQ(PlayerPrefs::GetInt(Helper::KeyShowRate, 0), 0);
  // 33 frames in all, 0.55 s, so the two checks bracket the half second.
  Step(6);
  EXPECT_TRUE(popup->isShow());
  EXPECT_TRUE(popupObject->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(Helper::KeyShowRate, 0), 1);

  popupObject->SetActive(false);  // closed
  win->SetActive(false);
  win->SetActive(true);  // a later win does not ask again
  Step(60);
  EXPECT_FALSE(popupObject->activeSelf());
}

TEST_F(WinRatePromptScreenTest, CollectingWithinTheWaitKeepsThePromptForTheNextWin) {
  win->SetActive(true);
  Step(10);
  win->SetActive(false);  // collected at once: the wait ends with the screen
  Step(60);
  EXPECT_FALSE(popupObject->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(Helper::KeyShowRate, 0), 0) << "not used up unseen";
  win->SetActive(true);
  // The wait starts over with the new activation, so it needs the full 33 frames again.
  Step(33);
  EXPECT_TRUE(popupObject->activeSelf());
}

}  // namespace
}  // namespace services_test
