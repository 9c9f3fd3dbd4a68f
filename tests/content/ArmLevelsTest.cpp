// Every level of the build list is played with the arm: each is won by its autoplay script within
// a few seconds of its last event, none is won while the arm is left alone, the losing scripts
// lose, and no level lets the player drag the object itself.
#include <fstream>
#include <sstream>

#include "engine/input/InputScript.h"
#include "engine/runtime/Scene.h"
#include "game/core/levelplay/LevelManager.h"
#include "tests/content/ContentFixture.h"

namespace stretchy::test {
namespace {

class ArmLevelsTest : public ContentFixture {
 protected:
  LevelManager* Start(const std::string& scene) { return StartLevelAlone(scene); }

  // Plays the script from the start of the level until the level is decided or `seconds` more
  // than the script have passed; the level's result.
  LevelResult Play(const std::string& scene, eng::InputScript script, double seconds) {
    LevelManager* lm = Start(scene);
    if (!lm) return LevelResult::NotDecided;
    double t = 0.0;
    StepUntil([&] {
      t += kFrame;
      script.Feed(t);
      return lm->Result() != LevelResult::NotDecided;
    }, static_cast<int>((script.duration() + seconds) * 60));
    return lm->Result();
  }

  // The levels of the build list by scene name ("Level 1", ...).
  static std::vector<std::string> Levels() {
    std::vector<std::string> names;
    for (int i = 2; i < eng::SceneManager::sceneCountInBuildSettings(); ++i) {
      std::string path = eng::SceneManager::GetScenePathByBuildIndex(i);
      names.push_back(path.substr(path.find('/') + 1, path.size() - path.find('/') - 1 - 5));
    }
    return names;
  }

  // A level won by outlasting a countdown is decided by the clock, not by the script's last move.
  static double SecondsAfterScript(const std::string& level) {
    const std::pair<const char*, double> countdownWins[] = {{"Level 35", 10.0}};
    for (const auto& [name, seconds] : countdownWins)
      if (level == name) return seconds;
    return 2.0;
  }

  static std::string SceneText(const std::string& scene) {
    std::ifstream in(ContentDir() / "scenes" / (scene + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(ArmLevelsTest, EachIsWonByItsScriptAndNotByWaiting) {
  const std::vector<std::string> levels = Levels();
  ASSERT_GE(levels.size(), 18u);
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    auto script = eng::InputScript::Load(ContentDir() / "autoplay" / (level + ".json"));
    ASSERT_TRUE(script.has_value());
    EXPECT_LE(script->duration(), 6.0) << "a short script keeps the content tests cheap";

    LevelManager* lm = Start(level);
    ASSERT_NE(lm, nullptr);
    Step(static_cast<int>((script->duration() + 2.0) * 60));
    EXPECT_NE(lm->Result(), LevelResult::Win) << "with the arm left alone";

    const double after = SecondsAfterScript(level);
    EXPECT_EQ(Play(level, *script, after), LevelResult::Win) << "won by its script within " << after << " s of its end";
  }
}

TEST_F(ArmLevelsTest, TheLosingScriptsLose) {
  // Each with the seconds its countdown may still need after the script.
  const std::pair<const char*, double> losing[] = {
      {"Level 4", 2.0}, {"Level 5", 8.0}, {"Level 12", 8.0}, {"Level 16", 2.0}, {"Level 27", 2.0}};
  for (const auto& [level, wait] : losing) {
    SCOPED_TRACE(level);
    auto script = eng::InputScript::Load(ContentDir() / "autoplay" / (std::string(level) + " lose.json"));
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(Play(level, *script, wait), LevelResult::Lose);
  }
}

// Components that are a level's whole control, so such a level needs no arm.
constexpr const char* kOwnControls[] = {
    "\"BilliardStickController\"",  // the cue is launched by releasing the finger anywhere
    "\"IKManager\"",                // the body is posed through the handles on its limbs
};

bool HasOwnControl(const std::string& text) {
  for (const char* control : kOwnControls)
    if (text.find(control) != std::string::npos) return true;
  return false;
}

TEST_F(ArmLevelsTest, EveryLevelIsPlayedWithTheArmNotByDraggingItsObjects) {
  for (const std::string& level : Levels()) {
    SCOPED_TRACE(level);
    const std::string text = SceneText(level);
    if (!HasOwnControl(text)) {
      EXPECT_NE(text.find("\"templates/Arm.json\""), std::string::npos);
    }
    for (const char* pointer : {"\"PointerDrag\"", "\"TapImpulse\"", "\"PointerStretch\""})
      EXPECT_EQ(text.find(pointer), std::string::npos) << pointer;
  }
}

}  // namespace
}  // namespace stretchy::test
