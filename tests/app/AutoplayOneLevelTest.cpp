// --autoplay with --level plays that one level through the lobby and its end screen, as often
// as --levels asks, and ends; with the main scene's index the run starts at the first level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/src/BuildList.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

TEST(AutoplayOneLevelTest, ALevelIndexIsPlayedAloneAndTheRunEnds) {
  std::string error;
  auto scenes = ReadBuildList(std::filesystem::path(STRETCHY_CONTENT_DIR) / "build.json", error);
  ASSERT_TRUE(scenes && scenes->size() > 8) << error;
  auto name = [&](size_t index) { return std::filesystem::path((*scenes)[index]).stem().string(); };
  const auto root = std::filesystem::temp_directory_path() / ("stretchy-one-level-" + std::to_string(::getpid()));
  const std::string data = " --data-dir " + test::Quoted(root.string());
  auto once = test::RunStretchy("--headless --autoplay --level 8" + data + "/once");
  auto twice = test::RunStretchy("--headless --autoplay --level 3 --levels 2" + data + "/twice");
  auto mainScene = test::RunStretchy("--headless --autoplay --level 0 --levels 1" + data + "/main");
  std::filesystem::remove_all(root);

  EXPECT_EQ(once.code, 0) << once.output;
  EXPECT_EQ(test::LevelLines(once.output), std::vector<std::string>{"level 1 " + name(8) + ": Win"}) << once.output;
  EXPECT_EQ(twice.code, 0) << twice.output;
  EXPECT_EQ(test::LevelLines(twice.output), (std::vector<std::string>{"level 1 " + name(3) + ": Win", "level 2 " + name(3) + ": Win"}))
      << twice.output;
  EXPECT_EQ(mainScene.code, 0) << mainScene.output;
  EXPECT_EQ(test::LevelLines(mainScene.output), std::vector<std::string>{"level 1 " + name(2) + ": Win"}) << mainScene.output;
}

}  // namespace
}  // namespace app
