// The pouring and mini-game levels on their own: each is won by its autoplay script within two
// seconds of its last event; the bomb and the keep-up ball are lost by a script that plays them
// badly.
#include <string>

#include "engine/input/InputScript.h"
#include "engine/runtime/Scene.h"
#include "game/core/levelplay/LevelManager.h"
#include "tests/content/ContentFixture.h"
#include "stretchy/BuildInfo.h"

namespace stretchy::test {
namespace {

class MiniGameLevelsTest : public ContentFixture {
 protected:
  LevelManager* Start(const std::string& scene) { return StartLevelAlone(scene); }
  // Plays the script from `path` on the scene; the result, and the script time it came at.
  LevelResult Play(const std::string& scene, const std::filesystem::path& path, double& at) {
    return PlayScriptAlone(scene, path, 2.0, at);
  }
};

TEST_F(MiniGameLevelsTest, EachIsWonByItsScript) {
  for (const char* scene : {"Level 18", "Level 19", "Level 20", "Level 21", "Level 22", "Level 23", "Level 24", "Level 25"}) {
    SCOPED_TRACE(scene);
    double at = 0;
    EXPECT_EQ(Play(scene, ContentDir() / "autoplay" / (std::string(scene) + ".json"), at), LevelResult::Win)
        << "decided at " << at << " s";
  }
}

// The losing scripts live beside this test: the bomb left to count out after one cut, and the
// hand pulled away from the ball.
TEST_F(MiniGameLevelsTest, TheBombAndTheKeepUpBallAreLostByPlayingThemBadly) {
  const std::filesystem::path losing = std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/content/losing";
  for (const char* scene : {"Level 21", "Level 22"}) {
    SCOPED_TRACE(scene);
    double at = 0;
    EXPECT_EQ(Play(scene, losing / (std::string(scene) + ".json"), at), LevelResult::Lose) << "decided at " << at << " s";
  }
}

// The apples left to fall: three misses fill the rotten-apple bucket past its last place.
TEST_F(MiniGameLevelsTest, TheAppleCatchIsLostWhenTheApplesAreLeftToFall) {
  const std::filesystem::path losing = std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/content/losing";
  double at = 0;
  EXPECT_EQ(Play("Level 33", losing / "Level 33.json", at), LevelResult::Lose) << "decided at " << at << " s";
  EXPECT_GT(at, 5.0) << "only after the third apple has fallen";
}

TEST_F(MiniGameLevelsTest, TheBombGoesOffWhenLeftAlone) {
  LevelManager* lm = Start("Level 21");
  ASSERT_NE(lm, nullptr);
  Step(9 * 60);
  EXPECT_EQ(lm->Result(), LevelResult::NotDecided) << "still counting";
  Step(2 * 60);
  EXPECT_EQ(lm->Result(), LevelResult::Lose) << "ten seconds on the clock";
}

}  // namespace
}  // namespace stretchy::test
