#include "engine/runtime/Scene.h"

#include <filesystem>
#include "engine/runtime/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

struct Marker : MonoBehaviour {
  // Static, so it counts over all markers and has to be reset in SetUp.
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class SceneManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Marker::awakes = 0;
    // The position in this list is the build index: 1 is Main, 2 is Level1 and 3 is the scene that
    // fails.
    SceneManager::SetBuildList({"scenes/Start.json", "scenes/Main.json", "scenes/Level1.json", "scenes/Bad.json"});
    SceneManager::SetSceneLoader([](Scene&, const std::string& path) {
      if (path.find("Bad") != std::string::npos) {
        // Makes an object before failing, so that the manager has something to clean up.
        GameObject::Create("half-made")->AddComponent<Marker>();
        return false;
      }
      // The object is named after the file: "scenes/Main.json" gives "Main".
      GameObject::Create(std::filesystem::path(path).stem().string())->AddComponent<Marker>();
      return true;
    });
  }
};

TEST_F(SceneManagerTest, AsyncLoadsFinishNextFrameInOrder) {
  auto op = SceneManager::LoadSceneAsync(1);
  EXPECT_FALSE(op->isDone());
  Step(1);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
  auto add = SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
  Step(1);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // The argument is the position among the loaded scenes, while buildIndex() is the position in
  // the build list.
  EXPECT_EQ(SceneManager::GetSceneAt(1)->buildIndex(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main") << "additive loads keep the active scene";
  EXPECT_NE(GameObject::Find("Level1"), nullptr);
  SceneManager::UnloadSceneAsync(2);
  Step(1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("Level1"), nullptr);
  EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(2), "scenes/Level1.json");
  // An index past the end of the list gives an empty path.
  EXPECT_EQ(SceneManager::GetScenePathByBuildIndex(9), "");
}

TEST_F(SceneManagerTest, SingleLoadReplacesAllButDontDestroyOnLoad) {
  SceneManager::LoadSceneAsync(1);
  Step(1);
  auto* keeper = GameObject::Create("Keeper");
  Object::DontDestroyOnLoad(keeper);
  SceneManager::LoadSceneAsync(2);
  Step(1);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("Main"), nullptr);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, FailedLoadLeavesNothingAndOutOfRangeIsAnError) {
  auto bad = SceneManager::LoadSceneAsync(3, LoadSceneMode::Additive);
  Step(1);
  EXPECT_TRUE(bad->isDone());
  EXPECT_TRUE(bad->failed());
  EXPECT_EQ(GameObject::Find("half-made"), nullptr);
  // Awake has to wait until the loader reports success; run on creation, it would have counted
  // here.
  EXPECT_EQ(Marker::awakes, 0) << "nothing of a failed file gets callbacks";
  auto none = SceneManager::LoadSceneAsync(42);
  // Fails without a Step(), as there is no scene to queue.
  EXPECT_TRUE(none->failed());
  EXPECT_TRUE(log.Contains(LogType::Error, "build index 42"));
}

TEST_F(SceneManagerTest, ActivationCanBeHeldBack) {
  auto op = SceneManager::LoadSceneAsync(1);
  // Must be set before the next Step(), which would otherwise finish the load.
  op->allowSceneActivation = false;
  Step(3);
  EXPECT_FALSE(op->isDone());
  // A held load stays at 0.9 however many frames pass; the rest is activation.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  Step(1);
  EXPECT_TRUE(op->isDone());
}

}  // namespace
}  // namespace eng::test
