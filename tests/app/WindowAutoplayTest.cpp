// Autoplay in a real window comes out as it does headless: the window draws only a few of the
// game's frames (one core, software GL), yet the game's frames keep their length, so every
// level's result line matches the headless run's.
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/src/BuildList.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

// The first core this process may run on, for taskset.
int OneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) return c;
  return 0;
}

TEST(WindowAutoplayTest, EveryLevelEndsInAWindowOnOneCoreAsItDoesHeadless) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (scripts/test starts an Xvfb)";
  std::string error;
  auto scenes = ReadBuildList(std::filesystem::path(STRETCHY_CONTENT_DIR) / "build.json", error);
  ASSERT_TRUE(scenes) << error;
  std::set<std::string> levels;
  for (size_t i = 2; i < scenes->size(); ++i) levels.insert(std::filesystem::path((*scenes)[i]).stem().string());
  const int plays = static_cast<int>(levels.size() + levels.size() / 4 + 1);  // the bonus turns too

  const auto root = std::filesystem::temp_directory_path() / ("stretchy-window-autoplay-" + std::to_string(::getpid()));
  const std::string common = "--autoplay --levels " + std::to_string(plays) + " --seed 7 --data-dir ";
  auto headless = test::RunStretchy("--headless " + common + test::Quoted((root / "headless").string()));
  const auto start = std::chrono::steady_clock::now();
  // Running game time 32 times the wall clock keeps the run short: one core draws about one
  // frame in 32, a display far slower than any player's.
  auto window = test::RunStretchy("--speed 32 " + common + test::Quoted((root / "window").string()),
                                  std::string(test::kWindowEnv) + "taskset -c " + std::to_string(OneCore()) + " ");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::filesystem::remove_all(root);
  RecordProperty("window_seconds", static_cast<int>(seconds));
  std::printf("window autoplay of %d plays took %.0f s on one core\n", plays, seconds);

  ASSERT_EQ(headless.code, 0) << headless.output;
  EXPECT_EQ(window.code, 0) << window.output;
  auto expected = test::LevelLines(headless.output);
  EXPECT_EQ(static_cast<int>(expected.size()), plays) << headless.output;
  EXPECT_EQ(test::LevelLines(window.output), expected) << window.output;
}

}  // namespace
}  // namespace app
