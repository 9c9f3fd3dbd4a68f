// The arm levels on their own: each is won by its autoplay script within a few seconds of its
// last event, and none is decided in the player's favour while the arm is left alone; the toy
// box is lost that way.
#include "engine/input/InputScript.h"
#include "engine/runtime/Scene.h"
#include "game/core/levelplay/LevelManager.h"
#include "tests/content/ContentFixture.h"

namespace stretchy::test {
namespace {

class ArmLevelsTest : public ContentFixture {
 protected:
  // Loads the level alone and starts play, as the game does once its intro is over.
  LevelManager* Start(const std::string& scene) {
    const int index = eng::SceneManager::GetBuildIndexByScenePath("scenes/" + scene + ".json");
    EXPECT_GE(index, 2) << scene << " is in the build list";
    if (index < 2) return nullptr;
    eng::SceneManager::LoadScene(index);
    Step(2);
    LevelManager* lm = LevelManager::Instance();
    EXPECT_NE(lm, nullptr);
    if (lm) lm->StartLevel();
    return lm;
  }
};

struct ArmLevel {
  const char* scene;
  LevelResult leftAlone;
};

TEST_F(ArmLevelsTest, EachIsWonByItsScriptAndNotByWaiting) {
  const ArmLevel levels[] = {
      {"Level 7", LevelResult::NotDecided}, {"Level 8", LevelResult::NotDecided}, {"Level 9", LevelResult::Lose}};
  for (const ArmLevel& level : levels) {
    SCOPED_TRACE(level.scene);
    auto script = eng::InputScript::Load(ContentDir() / "autoplay" / (std::string(level.scene) + ".json"));
    ASSERT_TRUE(script.has_value());

    LevelManager* lm = Start(level.scene);
    ASSERT_NE(lm, nullptr);
    Step(static_cast<int>((script->duration() + 2.0) * 60));
    EXPECT_EQ(lm->Result(), level.leftAlone) << "with the arm left alone";

    lm = Start(level.scene);
    ASSERT_NE(lm, nullptr);
    double t = 0.0;
    StepUntil([&] {
      t += kFrame;
      script->Feed(t);
      return lm->Result() != LevelResult::NotDecided;
    }, static_cast<int>((script->duration() + 2.0) * 60));
    EXPECT_EQ(lm->Result(), LevelResult::Win) << "won by its script within two seconds of its end";
  }
}

}  // namespace
}  // namespace stretchy::test
