#pragma once
// The shipped start-up and main scenes with their real screens and the ad stand-in, booted to
// the first level's lobby; ads load at once, fill every time and run one second, and the store
// and stand-ins are fresh. Helpers win the loaded level and answer screens by their buttons.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "engine/ui/Button.h"
#include "game/core/game/GameFSM.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/ui/UiController.h"
#include "platform/ads/AdCanvas.h"
#include "tests/game/services/ServicesFixture.h"

namespace ui_test {

class MainSceneFixture : public services_test::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    eng::Application::SetContentPath(STRETCHY_CONTENT_DIR);
    eng::Application::SetHeadless(true);
    eng::Random::InitState(12345);
    eng::ClearContentCaches();
    for (const char* s : {"ads.initSeconds=0", "ads.interstitial.loadSeconds=0", "ads.rewarded.loadSeconds=0",
                          "ads.rewarded.runSeconds=1", "ads.interstitial.runSeconds=1", "ads.interstitial.closeDelaySeconds=0",
                          "ads.interstitial.fillRate=1", "ads.rewarded.fillRate=1", "appOpen.fillRate=0",
                          "mobileAds.initSeconds=0", "ads.autoCloseHeadless=true"})
      plat::PlatformSettings::ApplyAssignment(s);
    eng::InstallSceneLoader();
    ASSERT_TRUE(eng::SceneManager::LoadBuildList(std::filesystem::path(STRETCHY_CONTENT_DIR) / "build.json"));
  }
  void TearDown() override {
    eng::World::Reset();
    if (eng::Application::isPaused()) eng::Application::SetPaused(false);
    ServicesFixture::TearDown();
  }

  GameManager* Game() const { return GameManager::Instance(); }
  UiController* Ui() const { return Game() ? Game()->GetUiController() : nullptr; }
  UiWin* Win() const { return Ui() ? Ui()->UiWin.Get() : nullptr; }
  GameState State() const { return Game()->GameStateController()->CurrentGameState(); }
  bool InLobby() const {
    return Game() && Game()->GetLevelManager() && !Game()->IsLevelLoading() && State() == GameState::LOBBY;
  }

  void Boot() {
    eng::SceneManager::LoadSceneAsync(0);
    ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 1200)) << "the first level's lobby came up\n" << log.Dump();
  }
  // Wins the loaded level and waits for its win screen.
  void WinLevel() {
    Game()->StartLevel();
    Step(2);
    Game()->GetLevelManager()->EndGame(LevelResult::Win);
    ASSERT_TRUE(StepUntil([&] { return Win() && Win()->IsShow(); }, 200)) << "the win screen opened";
  }
  // Wins the first level and takes its free multiply, up to the second level's lobby.
  void PassFirstLevel() {
    WinLevel();
    Win()->OnClickMultiply();
    ASSERT_TRUE(StepUntil([&] { return InLobby() && !Win()->IsShow(); }, 900));
  }
  static bool Visible(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Lets a full-screen ad run out (it closes itself in headless runs).
  void LetAdRun() {
    ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::Current() != nullptr; }, 120)) << "an ad came up";
    ASSERT_TRUE(StepUntil([] { return plat::AdCanvas::Current() == nullptr; }, 300)) << "the ad closed";
    Step(2);
  }
  int Gold() const { return PlayerDataManager::GetGold(); }
};

}  // namespace ui_test
