#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>
#include <string>

#include "tools/soundgen/Catalog.h"
#include "tools/soundgen/WavFile.h"
#include "stretchy/BuildInfo.h"

namespace soundgen {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(STRETCHY_SOURCE_DIR) / "content" / "audio";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int16_t SampleAt(const std::string& wav, size_t i) {
  auto lo = static_cast<uint8_t>(wav[44 + 2 * i]), hi = static_cast<uint8_t>(wav[45 + 2 * i]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

// Made once for the whole file: every clip of the catalogue, as the tool would write it.
const std::map<std::string, Buffer>& Generated() {
  static const std::map<std::string, Buffer> clips = [] {
    std::map<std::string, Buffer> out;
    for (const ClipRecipe& r : Catalog()) {
      Rng rng = Rng::FromName(r.name);
      out[r.name] = r.make(rng);
    }
    return out;
  }();
  return clips;
}

// The shipped files are what the generator makes (a last-bit difference of the maths library
// on another machine is allowed), so they can always be rebuilt from the project.
TEST(SoundgenTest, ShippedClipsAreTheGeneratorsOutput) {
  size_t total = 0;
  for (const auto& [name, samples] : Generated()) {
    SCOPED_TRACE(name);
    std::string shipped = ReadFile(kShipped / (name + ".wav"));
    std::string made = WavBytes(samples);
    ASSERT_EQ(shipped.size(), made.size()) << "regenerate with stretchy-soundgen";
    EXPECT_EQ(shipped.substr(0, 44), made.substr(0, 44));
    int worst = 0;
    for (size_t i = 0; i < samples.size(); ++i) worst = std::max(worst, std::abs(SampleAt(shipped, i) - SampleAt(made, i)));
    EXPECT_LE(worst, 1);
    total += shipped.size();
  }
  EXPECT_LT(total, 5u * 1024 * 1024) << "the whole library stays small";
}

TEST(SoundgenTest, SameNameSameClip) {
  const ClipRecipe& r = Catalog().front();
  Rng a = Rng::FromName(r.name), b = Rng::FromName(r.name);
  EXPECT_EQ(WavBytes(r.make(a)), WavBytes(r.make(b)));
}

// ---- what the clips sound like, in numbers ----

// Zero crossings per second: low for thumps and booms, high for hiss, shards and sizzle.
float Crossings(const Buffer& b) {
  int n = 0;
  for (size_t i = 1; i < b.size(); ++i) n += (b[i - 1] < 0) != (b[i] < 0);
  return static_cast<float>(n) / Seconds(b);
}

// Notes or hits: 10 ms windows whose energy rises to half again the average of the 50 ms before
// it (and is not near silence), at most one per 50 ms.
int Onsets(const Buffer& b) {
  const size_t w = static_cast<size_t>(Frames(0.01f));
  std::vector<float> energy;
  for (size_t start = 0; start + w <= b.size(); start += w) {
    float e = 0;
    for (size_t i = start; i < start + w; ++i) e += b[i] * b[i];
    energy.push_back(e / static_cast<float>(w));
  }
  int onsets = 0;
  size_t last = 0;
  for (size_t k = 5; k < energy.size(); ++k) {
    float before = (energy[k - 1] + energy[k - 2] + energy[k - 3] + energy[k - 4] + energy[k - 5]) / 5.0f;
    if (energy[k] > 1.5f * before && energy[k] > 1e-4f && (onsets == 0 || k - last >= 5)) {
      ++onsets;
      last = k;
    }
  }
  return onsets;
}

TEST(SoundgenTest, ClipsSoundLikeWhatTheyStandFor) {
  struct Row {
    const char* name;
    float minCrossings, maxCrossings;  // per second
  };
  const Row rows[] = {
      {"AudioHammer", 0, 600},           {"AudioPunch", 0, 600},           {"AudioMineExplode", 0, 1200},
      {"HitBedSound", 0, 1500},           {"AudioMaleHey", 100, 2500},      {"GlassBreak", 3000, 16000},
      {"KnifePickedUp", 4000, 16000},    {"AudioFryFood", 4000, 16000},    {"AudioPourPowder", 4000, 16000},
      {"AudioPourLiquid", 600, 6000},    {"AudioWaterTap", 1500, 8000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float c = Crossings(Generated().at(row.name));
    EXPECT_GE(c, row.minCrossings);
    EXPECT_LE(c, row.maxCrossings);
  }
  EXPECT_GE(Onsets(Generated().at("AudioPourLiquid")), 8) << "pouring is made of many bubbles";
  EXPECT_GE(Onsets(Generated().at("AudioBasketballDrop")), 4) << "a dropped ball bounces";
  EXPECT_GE(Onsets(Generated().at("AudioSpinWheel")), 15) << "the wheel ratchets";
}

// Music: several seconds of notes, looping without a click where the end meets the start.
TEST(SoundgenTest, MusicIsMelodicAndLoopsSeamlessly) {
  for (const char* name : {"AudiosLobby_0", "AudiosLobby_1", "AudioBgs_0", "AudioBgs_1", "AudioBgs_2", "AudioBgs_3",
                           "AudioBgs_4", "CoffinTheme"}) {
    SCOPED_TRACE(name);
    const Buffer& b = Generated().at(name);
    EXPECT_GT(Seconds(b), 5.0f);
    EXPECT_LT(Seconds(b), 12.0f);
    EXPECT_GE(Onsets(b), 12) << "a melody, not a drone";
    float seam = std::fabs(b.front() - b.back());
    float step = 0;
    for (size_t i = 1; i < b.size(); ++i) step = std::max(step, std::fabs(b[i] - b[i - 1]));
    EXPECT_LE(seam, step) << "the loop point is no bigger a jump than any inside the song";
  }
}

}  // namespace
}  // namespace soundgen
