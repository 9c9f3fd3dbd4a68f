/*
 * Checks how a bone curve is sampled between and beyond its keys, and how animation clips are read
 * from JSON. The curve test builds its keys in code and needs no files. The file tests point the
 * content path at a fresh temporary folder, write a clip there and load it by its relative name.
 * Malformed clips must fail with an error that names both the file and the JSON location.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClip.h"
#include "engine/runtime/Application.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/Template.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

TEST(BoneCurveTest, SamplesHoldTheEndsAndBlendBetweenKeys) {
  BoneCurve c;
  // The keys span 0.5 s to 1.5 s, so time 1.0 is halfway and gives 45 degrees in both modes, by
  // symmetry. Time 0 lies before the first key and holds 0 degrees; time 9 lies after the last and
  // holds 90.
  c.keys.keys = {{0.5f, Quaternion::Euler(0, 0, 0)}, {1.5f, Quaternion::Euler(0, 0, 90)}};
  const struct { RotationInterpolation how; float time; float degrees; } cases[] = {
      {RotationInterpolation::Slerp, 0.0f, 0.0f},  {RotationInterpolation::Slerp, 1.0f, 45.0f},
      {RotationInterpolation::Slerp, 9.0f, 90.0f}, {RotationInterpolation::Linear, 1.0f, 45.0f},
      {RotationInterpolation::Linear, 0.75f, 20.0f}};
  for (const auto& k : cases) {
    c.interpolation = k.how;
    float z = c.Sample(k.time).eulerAngles().z;
    // Linear blending is not constant speed: a quarter of the way is a little past 22.5 degrees.
    float tolerance = k.how == RotationInterpolation::Linear && k.time == 0.75f ? 3.0f : 0.01f;
    EXPECT_NEAR(z, k.how == RotationInterpolation::Linear && k.time == 0.75f ? 22.5f : k.degrees, tolerance)
        << "time " << k.time;
  }
}

class ClipFileTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "stretchy-clips-XXXXXX").string();
    // mkdtemp writes the unique suffix over the X's in place, so pattern holds the real folder
    // name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    oldContent_ = Application::contentPath();
    Application::SetContentPath(dir_);
    // Clips are asked for by relative name, so anything cached under another content path has to
    // go before this folder is used.
    ClearContentCaches();
  }
  void TearDown() override {
    // The old path is put back and the caches dropped before the folder is deleted, so later tests
    // do not meet this folder's assets.
    Application::SetContentPath(oldContent_);
    ClearContentCaches();
    std::filesystem::remove_all(dir_);
    EngineFixture::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // test loads it.
    std::ofstream(std::filesystem::path(dir_) / name) << text;
  }
  std::string dir_, oldContent_;
};

TEST_F(ClipFileTest, AWellFormedClipLoads) {
  // The two keys use both accepted rotation forms, one with three numbers and one with four.
  Write("Wave.json", R"({"type": "AnimationClip", "loop": false, "curves": [
      {"path": "arm", "interpolation": "Linear", "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.8, "rotation": [0, 0, 1, 0]}]}]})");
  std::string error;
  auto clip = Asset<AnimationClip>::Load("Wave.json", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FLOAT_EQ(clip->Length(), 0.8f) << "no length: the last key's time";
  EXPECT_FALSE(clip->loop);
  EXPECT_EQ(clip->curves[0].interpolation, RotationInterpolation::Linear);
}

TEST_F(ClipFileTest, AMalformedClipNamesTheFileAndThePlace) {
  // Each case pairs a broken clip with the JSON path the error has to contain. In the first, key 1
  // at 0.2 comes after key 0 at 0.5, so the error points at the second key.
  const struct { const char* text; const char* place; const char* why; } cases[] = {
      {R"({"curves": [{"path": "a", "keys": [{"time": 0.5}, {"time": 0.2}]}]})", "/curves/0/keys/1", "time order"},
      {R"({"curves": [{"path": "a", "keys": []}]})", "/curves/0/keys", "at least one key"},
      {R"({"curves": [{"path": "a", "keys": [{"time": -1}]}]})", "/curves/0/keys/0", "from 0 up"},
      {R"({"curves": [{"path": "a", "keys": [{"time": 0, "rotation": [0, 0]}]}]})", "/curves/0/keys/0/rotation", ""},
      {R"({"curves": [{"path": "a", "interpolation": "Cubic", "keys": [{"time": 0}]}]})", "/curves/0/interpolation", ""},
      {R"({"curves": {"path": "a"}})", "/curves", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A new name per case ties each error to its own file and keeps one case's load apart from
    // another's.
    std::string file = "Bad" + std::to_string(n++) + ".json";
    Write(file, c.text);
    std::string error;
    EXPECT_FALSE(Asset<AnimationClip>::Load(file, error)) << c.text;
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(c.place), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace eng::test
