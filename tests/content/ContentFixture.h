#pragma once
// The shipped game in-process: the real build list and scene files from content/, a fresh
// player-data folder per test, and the built-in autoplay player pressing the UI's buttons and
// playing each level's script through pointer input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/src/AutoPlayer.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelManager.h"
#include "tests/support/EngineFixture.h"

namespace stretchy::test {

inline std::filesystem::path ContentDir() { return STRETCHY_CONTENT_DIR; }

class ContentFixture : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("stretchy-content-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Application::SetPersistentDataPath(dir);
    eng::Application::SetContentPath(ContentDir());
    eng::Application::SetHeadless(true);
    eng::Application::ClearQuitRequest();
    eng::Random::InitState(12345);
    eng::ClearContentCaches();
    eng::PlayerPrefs::Open(dir / "prefs.sqlite");
    eng::InstallSceneLoader();
    ASSERT_TRUE(eng::SceneManager::LoadBuildList(ContentDir() / "build.json"));
  }
  void TearDown() override {
    eng::World::Reset();
    eng::PlayerPrefs::Close();
    eng::Application::ClearQuitRequest();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }

  // Loads the start-up scene, as the executable does, with the autoplay player on board.
  void BootWithAutoPlayer(int levels = 0) {
    auto* go = eng::GameObject::Create("AutoPlayer");
    eng::Object::DontDestroyOnLoad(go);
    player = go->AddComponent<app::AutoPlayer>();
    player->levelsToPlay = levels;
    player->report = [this](const std::string& line) { lines.push_back(line); };
    eng::SceneManager::LoadSceneAsync(0);
  }
  GameManager* Game() const { return GameManager::Instance(); }

  // Loads one level alone and starts play, as the game does once its intro is over; presses on
  // colliders reach the level through an event system, as under the main scene.
  LevelManager* StartLevelAlone(const std::string& scene) {
    const int index = eng::SceneManager::GetBuildIndexByScenePath("scenes/" + scene + ".json");
    EXPECT_GE(index, 2) << scene << " is in the build list";
    if (index < 2) return nullptr;
    eng::SceneManager::LoadScene(index);
    eng::EventSystem::current();
    Step(2);
    LevelManager* lm = LevelManager::Instance();
    EXPECT_NE(lm, nullptr);
    if (lm) lm->StartLevel();
    return lm;
  }

  // Plays the pointer script at `path` on the level alone until the level is decided or `extra`
  // seconds pass after the script; the result, and in `at` the script time it came at.
  LevelResult PlayScriptAlone(const std::string& scene, const std::filesystem::path& path, double extra, double& at) {
    auto script = eng::InputScript::Load(path);
    EXPECT_TRUE(script.has_value()) << path;
    LevelManager* lm = script ? StartLevelAlone(scene) : nullptr;
    if (!lm) return LevelResult::NotDecided;
    at = 0.0;
    StepUntil([&] {
      at += kFrame;
      script->Feed(at);
      return lm->Result() != LevelResult::NotDecided;
    }, static_cast<int>((script->duration() + extra) * 60));
    return lm->Result();
  }

  std::filesystem::path dir;
  eng::Ref<app::AutoPlayer> player;
  std::vector<std::string> lines;
};

}  // namespace stretchy::test
