/*
 * Saves level and template files while a LevelFileWatcher runs, and checks what the scene holds
 * afterwards. Each test starts from a loaded Level.json in a temporary content folder, overwrites
 * a file, steps the engine sixty frames and then looks for objects by name. The watcher lives on
 * an object that outlasts scene loads, so one instance sees all the saves of a test and keeps its
 * reload count and error between them.
 */
#include "app/src/LevelFileWatcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/serialize/SceneFile.h"
#include "tests/support/EngineFixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// A main camera and one object placed from the Box template. The object's name is how the tests
// tell which save is loaded.
std::string Level(const std::string& propName) {
  return R"({"objects": [{"name": "Cam", "tag": "MainCamera", "transform": {"position": [0, 1, -10]}, "components": [{"type": "Camera"}]},
                         {"name": ")" + propName + R"(", "template": "templates/Box.json"}]})";
}

class LevelFileWatcherTest : public eng::test::EngineFixture {
 protected:
  // The files must exist before the scene is loaded, and the scene loader must be installed by
  // then. The watcher gets its paths before the first Step, so it never runs a frame without them.
  void SetUp() override {
    EngineFixture::SetUp();
    dir_ = fs::temp_directory_path() / ("stretchy-watch-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "templates");
    eng::Application::SetContentPath(dir_);
    eng::InstallSceneLoader();
    Write("templates/Box.json", R"({"name": "Box", "components": [{"type": "BoxCollider"}]})");
    Write("Level.json", Level("Cup"));
    eng::SceneManager::SetBuildList({(dir_ / "Level.json").string()});
    eng::SceneManager::LoadSceneAsync(0);
    auto* go = eng::GameObject::Create("Watcher");
    // Without this a scene load would destroy the watcher along with the level, and watcher_ would
    // point to a dead object.
    eng::Object::DontDestroyOnLoad(go);
    watcher_ = go->AddComponent<LevelFileWatcher>();
    watcher_->levelFile = dir_ / "Level.json";
    watcher_->templatesDir = dir_ / "templates";
    Step(3);
  }
  // The template cache is cleared after the engine has shut down its objects; otherwise the next
  // test could be given a Box read from this test's folder.
  void TearDown() override {
    EngineFixture::TearDown();
    eng::ForgetCachedTemplates();
    fs::remove_all(dir_);
  }
  // Each save lands a second later on the clock, as an editor's would.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    // Sets the time by hand, one second further for each save. Two saves in quick succession could
    // otherwise carry the same time and look like no change.
    fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() + std::chrono::seconds(++saves_));
  }
  fs::path dir_;
  LevelFileWatcher* watcher_ = nullptr;
  int saves_ = 0;
};

TEST_F(LevelFileWatcherTest, ASavedLevelReloadsWithinASecondKeepingTheCamera) {
  ASSERT_TRUE(eng::GameObject::Find("Cup"));
  // Differs from the file's own camera position of (0, 1, -10), so finding it again after the
  // reload shows that it was carried over and not read from the level.
  eng::Camera::main()->transform()->SetPosition({3, 4, 5});  // the designer moved the view
  Write("Level.json", Level("Glass"));
  Step(60);  // one second of frames
  EXPECT_EQ(watcher_->reloads(), 1);
  EXPECT_TRUE(eng::GameObject::Find("Glass"));
  EXPECT_FALSE(eng::GameObject::Find("Cup"));
  ASSERT_TRUE(eng::Camera::main());
  EXPECT_TRUE(eng::Camera::main()->transform()->position() == eng::Vector3(3, 4, 5));
}

// Level.json is left alone here, so the reload comes from the templates folder. The sphere
// collider shows that the template was read anew and not taken from the cache.
TEST_F(LevelFileWatcherTest, ASavedTemplateIsReadAgain) {
  Write("templates/Box.json", R"({"name": "Box", "components": [{"type": "SphereCollider"}]})");
  Step(60);
  EXPECT_EQ(watcher_->reloads(), 1);
  auto* cup = eng::GameObject::Find("Cup");
  ASSERT_TRUE(cup);
  EXPECT_TRUE(cup->GetComponent<eng::SphereCollider>()) << "the placed template is the saved one";
}

// Both cases run on the same watcher, so the second bad save arrives while the first error is
// still up. The second text is valid JSON and fails on its component, which means the new level
// has to be checked before the old one is given up. Neither attempt counts as a reload.
TEST_F(LevelFileWatcherTest, AMalformedSaveIsShownAndTheLastGoodLevelKeepsRunning) {
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"cut short", "{\"objects\": [", "syntax error"},
      {"unknown component", R"({"objects": [{"name": "Odd", "components": [{"type": "NoSuchThing"}]}]})", "NoSuchThing"},
  };
  for (const Case& c : cases) {
    Write("Level.json", c.text);
    Step(60);
    EXPECT_NE(watcher_->error().find(c.says), std::string::npos) << c.what << ": " << watcher_->error();
    EXPECT_TRUE(eng::GameObject::Find("Cup")) << c.what << ": the last good level is still there";
    auto* shown = eng::GameObject::Find("Message");
    EXPECT_TRUE(shown && shown->activeInHierarchy()) << c.what << ": the error is on screen";
  }
  EXPECT_EQ(watcher_->reloads(), 0);
  Write("Level.json", Level("Fixed"));
  Step(60);
  EXPECT_TRUE(watcher_->error().empty());
  EXPECT_TRUE(eng::GameObject::Find("Fixed"));
  auto* shown = eng::GameObject::Find("Message");
  // The message object may be gone or merely inactive; either counts as cleared.
  EXPECT_FALSE(shown && shown->activeInHierarchy()) << "a good save clears the message";
}

}  // namespace
}  // namespace app
