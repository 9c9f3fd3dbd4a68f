// Music switched off in settings is silence in the next level, as heard: SDL's disk driver
// writes the mixed output to a file at the pace of a real device, so the run's last seconds (the
// level in play, before the script quits) are the file's last seconds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "stretchy/BuildInfo.h"
#include "tests/app/RunStretchy.h"

namespace app {
namespace {

constexpr int kRate = 48000, kChannels = 2;  // the mixer's float stereo, as the device gets it

std::vector<float> ReadSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s = 0.0f;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  return samples;
}

// The loudest sample between two times, in seconds from the file's start (negative: from its end).
float Peak(const std::vector<float>& samples, double from, double to) {
  auto at = [&](double t) {
    double frames = t < 0 ? static_cast<double>(samples.size()) / kChannels + t * kRate : t * kRate;
    return std::clamp<size_t>(static_cast<size_t>(std::max(0.0, frames)) * kChannels, 0, samples.size());
  };
  float peak = 0.0f;
  for (size_t i = at(from); i < at(to); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

TEST(WindowMusicOffTest, MusicSwitchedOffInSettingsIsSilenceInTheNextLevel) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (scripts/test starts an Xvfb)";
  const auto root = std::filesystem::temp_directory_path() / ("stretchy-music-off-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  const auto heard = root / "heard.f32";
  const auto script = std::filesystem::path(STRETCHY_SOURCE_DIR) / "tests/app/window/settings-music-off.json";
  // Run from the temporary folder: the script's screenshots land there, not in docs/.
  const std::string env = "cd " + test::Quoted(root.string()) + " && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" +
                          test::Quoted(heard.string()) + " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";
  auto run = test::RunStretchy("--data-dir " + test::Quoted((root / "data").string()) + " --script " +
                                   test::Quoted(script.string()),
                               env);
  const std::vector<float> samples = ReadSamples(heard);
  std::filesystem::remove_all(root);
  ASSERT_EQ(run.code, 0) << run.output;
  ASSERT_GT(samples.size(), static_cast<size_t>(10 * kRate * kChannels)) << "the whole run was heard";

  // Any time before the switch (7.6 s into the script): a busy machine brings the lobby up late.
  EXPECT_GT(Peak(samples, 0.0, 7.5), 0.05f) << "the lobby's music plays before the switch";
  // The script quits 2.5 s after the level's first picture: all of it, in play, is silent.
  EXPECT_EQ(Peak(samples, -2.5, -0.1), 0.0f) << "the level in play with music off";
  const float loudest = Peak(samples, 0.0, static_cast<double>(samples.size()) / (kRate * kChannels));
  EXPECT_LT(loudest, 0.99f) << "nothing in the run clips";
}

}  // namespace
}  // namespace app
