// Every autoplay script wins with every seed: the real executable plays a run long enough to
// reach random replays for each of 20 seeds, in parallel processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/src/BuildList.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

using RunResult = test::RunOutput;

// Blocks until the process has ended and returns its exit code and output, so the caller puts each
// call on a thread of its own. Every call gets a separate data folder, which keeps the saved
// progress of parallel runs apart.
RunResult RunSeed(int seed, int plays, const std::filesystem::path& dataDir) {
  return test::RunStretchy("--headless --autoplay --levels " + std::to_string(plays) + " --seed " +
                           std::to_string(seed) + " --data-dir " + test::Quoted(dataDir.string()));
}

TEST(AutoplaySeedsTest, EveryLevelOfTheBuildListIsWonWithEachOfTwentySeeds) {
  std::string error;
  auto scenes = ReadBuildList(std::filesystem::path(STRETCHY_CONTENT_DIR) / "build.json", error);
  ASSERT_TRUE(scenes) << error;
  std::set<std::string> levels;
  // Starts at build index 2, the first level; the two entries before it are not played as levels.
  // The set holds each name once even if the list repeats it.
  for (size_t i = 2; i < scenes->size(); ++i) levels.insert(std::filesystem::path((*scenes)[i]).stem().string());

  // Every level once, with room for the bonus turns that come round on the way.
  const int plays = static_cast<int>(levels.size() + levels.size() / 4 + 1);
  const auto root = std::filesystem::temp_directory_path() / ("stretchy-seeds-" + std::to_string(::getpid()));
  constexpr int kSeeds = 20, kParallel = 4;
  std::vector<RunResult> results(kSeeds);
  // Starts at most four processes at a time: the 20 seeds go in five batches, and a batch starts
  // when the one before has been collected. Seeds are numbered from 1, so slot s holds seed s + 1.
  for (int first = 0; first < kSeeds; first += kParallel) {
    std::vector<std::future<RunResult>> running;
    for (int s = first; s < std::min(kSeeds, first + kParallel); ++s)
      running.push_back(std::async(std::launch::async, RunSeed, s + 1, plays, root / std::to_string(s + 1)));
    // The futures are counted from the start of the batch: with first = 4, seed slot 5 is
    // running[1]. get() waits for that process to end.
    for (int s = first; s < std::min(kSeeds, first + kParallel); ++s) results[s] = running[s - first].get();
  }
  std::filesystem::remove_all(root);

  for (int s = 0; s < kSeeds; ++s) {
    const RunResult& r = results[s];
    EXPECT_EQ(r.code, 0) << "seed " << s + 1 << ":\n" << r.output;
    std::set<std::string> played;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
      // Takes the name out of lines such as "level 12 Level 3: Win". The search from position 6
      // finds the space after the play number, and the last ": " ends the name, so a name may
      // itself hold spaces. Here the space is at 8 and the colon at 16, which gives the 7
      // characters "Level 3".
      if (line.rfind("level ", 0) != 0) continue;
      auto colon = line.rfind(": ");
      auto name = line.find(' ', 6);
      ASSERT_NE(colon, std::string::npos) << line;
      EXPECT_EQ(line.substr(colon + 2), "Win") << "seed " << s + 1 << ": " << line;
      played.insert(line.substr(name + 1, colon - name - 1));
    }
    for (const std::string& level : levels) EXPECT_TRUE(played.count(level)) << "seed " << s + 1 << " never played " << level;
  }
}

}  // namespace
}  // namespace app
