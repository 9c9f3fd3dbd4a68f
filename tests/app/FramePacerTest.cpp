/*
 * Gives a FramePacer a row of wall-clock gaps and compares the number of game frames it grants at
 * each, for a game at 60 frames a second and a cap of 8.
 */
#include "app/src/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

struct PacerCase {
  const char* what;
  std::vector<double> wall;  // seconds between displayed frames
  std::vector<int> frames;   // game frames run at each
};

// The first call grants one frame although its gap is 0. A stall of 2 seconds is worth 120 frames
// but grants 8.
TEST(FramePacerTest, GameFramesFollowTheWallClockUpToTheCap) {
  const double f = 1.0 / 60.0;
  const std::vector<PacerCase> cases = {
      {"a display at the game's rate runs one frame each", {0.0, f, f, f}, {1, 1, 1, 1}},
      {"a 15 fps display runs four each", {0.0, 4 * f, 4 * f}, {1, 4, 4}},
      {"a fast display waits for whole frames", {0.0, f / 2, f / 2, f / 2, f / 2}, {1, 0, 1, 0, 1}},
      {"a stall runs the cap and forgets the rest", {0.0, 2.0, f}, {1, 8, 2}},
      {"a clock going backwards owes nothing", {0.0, -1.0, f}, {1, 0, 1}},
  };
  for (const PacerCase& c : cases) {
    // Time owed carries over between calls, as with half-frame gaps that grant 0 and then 1, so
    // each case needs a new pacer.
    FramePacer pacer(f, 8);
    std::vector<int> got;
    for (double w : c.wall) got.push_back(pacer.FramesFor(w));
    EXPECT_EQ(got, c.frames) << c.what;
  }
}

}  // namespace
}  // namespace app
