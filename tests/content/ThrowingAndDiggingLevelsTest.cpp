// The throwing, shooting and digging levels beyond their scripted wins: the dodge level is lost
// by a hand left in the line of fire or put back into it; the knife sticks where it lands; the
// dig and dent levels change their own mesh copies only.
#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "game/core/levelplay/LevelManager.h"
#include "stretchy/BuildInfo.h"
#include "tests/content/ContentFixture.h"

namespace stretchy::test {
namespace {

// Each test plays a level by script through the fixture, checks how and when it was decided, then
// inspects the scene that is still loaded. Because that scene keeps running after the decision, a
// test can step on and watch objects move or look up their meshes. Play has to come before any
// lookup by name, since it brings in the level those objects belong to.
class ThrowingAndDiggingLevelsTest : public ContentFixture {
 protected:
  LevelResult Play(const std::string& scene, const std::filesystem::path& path, double extra, double& at) {
    return PlayScriptAlone(scene, path, extra, at);
  }
  static std::filesystem::path Autoplay(const std::string& scene) { return ContentDir() / "autoplay" / (scene + ".json"); }
};

TEST_F(ThrowingAndDiggingLevelsTest, TheBulletsWinAfterTenSecondsOrLoseWhenTheyHitTheHand) {
  double at = 0;
  // The losing script comes from the test sources, while Autoplay reads the winning ones from the
  // content folder.
  const auto losing = std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/content/losing/Level 35.json";
  EXPECT_EQ(Play("Level 35", losing, 2.0, at), LevelResult::Lose) << "the hand lifted back into the fire";
  EXPECT_GT(at, 1.5) << "not before it went back";
  EXPECT_EQ(Play("Level 35", Autoplay("Level 35"), 10.0, at), LevelResult::Win);
  EXPECT_NEAR(at, 10.0, 0.2) << "won by the clock";

  LevelManager* lm = StartLevelAlone("Level 35");
  ASSERT_NE(lm, nullptr);
  // No script runs here, so the hand gets no input. The limit of 180 steps is three seconds at 60
  // steps a second, well short of the ten-second win.
  EXPECT_TRUE(StepUntil([&] { return lm->Result() != LevelResult::NotDecided; }, 3 * 60));
  EXPECT_EQ(lm->Result(), LevelResult::Lose) << "a hand left where it was is shot";
}

TEST_F(ThrowingAndDiggingLevelsTest, TheThrownKnifeKnocksTheAppleAwayAndSticksInTheBoard) {
  double at = 0;
  ASSERT_EQ(Play("Level 34", Autoplay("Level 34"), 2.0, at), LevelResult::Win);
  eng::GameObject* knife = eng::GameObject::Find("Knife");
  ASSERT_NE(knife, nullptr);
  eng::GameObject* apple = eng::GameObject::Find("Apple");
  ASSERT_NE(apple, nullptr);
  // This height is taken after the win, not at the level's start. As highest starts from it too,
  // an apple that only falls gives a rise of 0 and fails the 0.3 check.
  const float resting = apple->transform()->position().y;
  float highest = resting;
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, apple->transform()->position().y);
  }
  EXPECT_GT(highest, resting + 0.3f) << "the apple popped up off its shelf";
  ASSERT_NE(knife->transform()->parent(), nullptr) << "stuck to what it hit";
  EXPECT_EQ(knife->transform()->parent()->gameObject()->name(), "Room") << "the board's parent";
  const eng::Vector3 stuckAt = knife->transform()->position();
  Step(60);
  EXPECT_LT((knife->transform()->position() - stuckAt).magnitude(), 1e-3f) << "stays stuck";
}

TEST_F(ThrowingAndDiggingLevelsTest, DiggingAndDentingChangeOnlyTheirOwnMeshCopies) {
  const std::pair<const char*, const char*> levels[] = {{"Level 36", "Sand"}, {"Level 37", "Can"}};
  for (const auto& [scene, object] : levels) {
    SCOPED_TRACE(scene);
    double at = 0;
    ASSERT_EQ(Play(scene, Autoplay(scene), 2.0, at), LevelResult::Win);
    eng::GameObject* go = eng::GameObject::Find(object);
    ASSERT_NE(go, nullptr);
    auto* filter = go->GetComponent<eng::MeshFilter>();
    const auto& own = filter->mesh()->vertices();
    const auto builtin = eng::Mesh::Builtin(std::string(scene) == "Level 36" ? "plane" : "cylinder");
    // The loop below indexes both vertex lists with the same i, so unequal sizes must end the test
    // first.
    ASSERT_EQ(own.size(), builtin->vertices().size());
    float moved = 0.0f;
    // Keeps the largest shift of a single vertex: shifts of 0, 0.02 and 0.08 give 0.08, which
    // passes.
    for (size_t i = 0; i < own.size(); ++i) moved = std::max(moved, (own[i] - builtin->vertices()[i]).magnitude());
    EXPECT_GT(moved, 0.05f) << "dug or dented";
    EXPECT_NE(filter->mesh(), builtin) << "the shared mesh stays as it was";
  }
}

}  // namespace
}  // namespace stretchy::test
