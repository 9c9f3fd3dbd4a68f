/*
 * Lets tests run the game loop from the main scene through finished levels without scene files.
 * SetUp installs a loader that builds each requested scene in code and notes its file name. Boot
 * comes first, because gm is null until the main scene is built and the other helpers use it;
 * Finish and NextLevel then alternate, each waiting for the state that the next one starts from.
 * Port calls and loaded names are collected for the tests to check.
 */
#pragma once
// A main scene built in code (game controller, player data, UI controller without screens) and
// level scenes made by a loader that places one LevelManagerImp with a chosen win condition.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameFSM.h"
#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/levelplay/LevelManagerImp.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/ui/UiController.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {

// One object serves as all three ports, so analytics and music calls land in a single list and
// their relative order can be checked.
struct RecordingPorts : IGameAnalyticsPort, IGameSoundPort, IGameMetaPort {
  std::vector<std::string> calls;
  void LogTapToPlay() override { calls.push_back("tap_to_play"); }
  void LogEndGameWin(int level) override { calls.push_back("win " + std::to_string(level)); }
  void LogEndGameLose(int level) override { calls.push_back("lose " + std::to_string(level)); }
  void PlayLobbyMusic() override { calls.push_back("lobby music"); }
  void StopLobbyMusic() override { calls.push_back("stop lobby music"); }
  void PlayGameMusic() override { calls.push_back("game music"); }
  void StopGameMusic() override { calls.push_back("stop game music"); }
  bool Has(const std::string& c) const { return std::find(calls.begin(), calls.end(), c) != calls.end(); }
};

// A level whose StartLevel calls are counted.
class CountingLevel : public LevelManagerImp {
 public:
  // Counts the call and then runs the real start, so the level plays as usual.
  void StartLevel() override {
    ++starts;
    LevelManagerImp::StartLevel();
  }
  int starts = 0;
  void SetWinCondition(int n) { winCondition = n; }
};

class GameLoopFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id and test name keep tests that run at the same time out of each other's
    // preferences.
    dir = std::filesystem::temp_directory_path() /
          ("stretchy-loop-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
    // A fixed seed makes random choices repeat from run to run.
    eng::Random::InitState(3);
    GamePorts::SetAnalytics(&ports);
    GamePorts::SetSound(&ports);
    GamePorts::SetMeta(&ports);
    // Positions in this list are build indexes: Start is 0, Main 1, levels 1 to 7 are 2 to 8 and
    // the bonus level is 9. BuildMain's start indexes 2 and 9 and Boot's 1 depend on this order.
    std::vector<std::string> list{"scenes/Start.json", "scenes/Main.json"};
    for (int i = 1; i <= 7; ++i) list.push_back("scenes/Level " + std::to_string(i) + ".json");
    list.push_back("scenes/Level Bonus 1.json");
    eng::SceneManager::SetBuildList(list);
    eng::SceneManager::SetSceneLoader([this](eng::Scene&, const std::string& path) {
      loadedPaths.push_back(std::filesystem::path(path).filename().string());
      if (path.find("Main") != std::string::npos) return BuildMain();
      auto* lm = eng::GameObject::Create("LevelManager")->AddComponent<CountingLevel>();
      // Read when a level loads, so a test that changes winCondition affects levels loaded
      // afterwards, not the current one.
      lm->SetWinCondition(winCondition);
      return true;
    });
  }
  void TearDown() override {
    // The world goes first, while ports and preferences are still in place for anything that uses
    // them as it is torn down. The store is closed before its directory is deleted.
    eng::World::Reset();
    GamePorts::SetAnalytics(nullptr);
    GamePorts::SetSound(nullptr);
    GamePorts::SetMeta(nullptr);
    eng::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  bool BuildMain() {
    auto* root = eng::GameObject::Create("Game");
    root->AddComponent<PlayerDataManager>();
    gm = root->AddComponent<GameManager>();
    gm->GetLevelConstraint().startIndexes = {2, 9};
    gm->GetLevelConstraint().bonusStep = {5};
    return true;
  }
  // Loads the main scene and waits until the first level registered.
  void Boot() {
    eng::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(StepUntil([&] { return gm && gm->GetLevelManager() != nullptr; }, 10)) << "a level registered";
  }
  // Null when no level is registered, so call it only after Boot or NextLevel has succeeded.
  CountingLevel* Level() { return dynamic_cast<CountingLevel*>(gm->GetLevelManager()); }
  GameState State() { return gm->GameStateController()->CurrentGameState(); }
  // Play the loaded level to the given result and wait for the end-game state.
  void Finish(LevelResult result) {
    gm->StartLevel();
    Step(1);
    Level()->EndGame(result);
    ASSERT_TRUE(StepUntil([&] { return State() == GameState::END_GAME; }, 120));
  }
  void NextLevel() {
    gm->LoadLevel();
    // Waits for both the lobby state and the end of loading, so that the level is ready for the
    // next Finish.
    ASSERT_TRUE(StepUntil([&] { return State() == GameState::LOBBY && !gm->IsLevelLoading(); }, 10));
  }

  std::filesystem::path dir;
  RecordingPorts ports;
  GameManager* gm = nullptr;
  int winCondition = 1;
  std::vector<std::string> loadedPaths;
};

}  // namespace stretchy::test
