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
  LevelManager* Start(const std::string& scene) { return StartLevelAlone(scene); }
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
