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
    WriteFile(dataDir / "remote_config.json",
              R"({"fetched": )" + json + R"(, "active": )" + json + R"(, "hasFetched": true, "fetchTime": 0})");
    NimbusRemoteConfig::RemoteConfigServiceInit();
    ASSERT_TRUE(Pump([] { return NimbusRemoteConfig::InitSuccess; }));
  }
};

TEST_F(WinRatePromptTest, OfferedOnceFromTheConfiguredLevel) {
  struct Case {
    int level;
    bool offered;
    int flagAfter;
  };
  // Default level 4 while no remote value is there.
  for (const Case& c : {Case{1, false, 0}, Case{3, false, 0}, Case{4, true, 1}, Case{4, false, 1}, Case{9, false, 1}}) {
    EXPECT_EQ(WinRatePrompt::Offer(c.level), c.offered) << "level " << c.level;
    EXPECT_EQ(PlayerPrefs::GetInt(Helper::KeyShowRate, 0), c.flagAfter) << "level " << c.level;
  }
}

TEST_F(WinRatePromptTest, WinScreenOpensThePopupHalfASecondLater) {
  RemoteValues(R"({"config_show_rate_game": "1"})");
  AddGameManager();  // a fresh record: display level 1
  PopupRateGame::playButtonSound = [] {};
  auto* popupObject = eng::GameObject::Create("PopupRateGame", nullptr, std::make_unique<eng::RectTransform>());
  PopupRateGame* popup = popupObject->AddComponent<PopupRateGame>();
  ASSERT_FALSE(popupObject->activeSelf()) << "hidden at creation";

  auto* win = eng::GameObject::Create("UiWin");
  win->SetActive(false);
  win->AddComponent<WinRatePrompt>();
  win->SetActive(true);  // the win screen opens
  EXPECT_EQ(PlayerPrefs::GetInt(Helper::KeyShowRate, 0), 1) << "decided at once";
  Step(27);  // 0.45 s
  EXPECT_FALSE(popup->isShow());
  Step(6);
  EXPECT_TRUE(popup->isShow());
  EXPECT_TRUE(popupObject->activeSelf());

  // Later wins do not ask again.
  popupObject->SetActive(false);
  win->SetActive(false);
  win->SetActive(true);
  Step(60);
  EXPECT_FALSE(popupObject->activeSelf());
  PopupRateGame::playButtonSound = nullptr;
}

}  // namespace
}  // namespace services_test
