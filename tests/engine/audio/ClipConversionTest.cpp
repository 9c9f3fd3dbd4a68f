// A file's samples reach the mixer's format only when someone can hear them: loading keeps the
// source, a voice played with no device open runs silent for the clip's length, and the first
// play with a device converts once.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixerEngine.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace eng::test {
namespace {

class ClipConversionTest : public MixerTest {
 protected:
  void TearDown() override {
    engine.SetHeard(false);
    MixerTest::TearDown();
  }
  std::shared_ptr<AudioClip> LoadBlip() {
    // 16 kHz mono, as the shipped clips: 1,600 source frames are 4,800 mixer frames.
    return AudioClip::Load(dir.Write("Blip.wav", WavBytes(WavSample::Pcm16, 1, 16000, 1600, 0.5f)));
  }
  TempDir dir;
};

TEST_F(ClipConversionTest, UnheardVoicesConvertNothingAndStillEndOnTime) {
  auto clip = LoadBlip();
  EXPECT_FALSE(clip->mixReady()) << "loading keeps the source samples";
  EXPECT_EQ(clip->mixFrames(), 4800) << "the mixed length is known before converting";

  auto voice = engine.Play(*clip, {});
  ASSERT_TRUE(voice.IsValid());
  std::vector<float> out = Mix(4000);
  EXPECT_FLOAT_EQ(Left(out, 2000), 0.0f) << "nobody listens: silence";
  EXPECT_TRUE(engine.IsPlaying(voice));
  Mix(1000);
  engine.MixInto(nullptr, 0);
  EXPECT_FALSE(engine.IsPlaying(voice)) << "over after the clip's 4,800 frames";
  EXPECT_FALSE(clip->mixReady()) << "and nothing was converted";
}

TEST_F(ClipConversionTest, TheFirstHeardPlayConvertsOnceAndSounds) {
  auto clip = LoadBlip();
  engine.SetHeard(true);
  auto voice = engine.Play(*clip, {});
  ASSERT_TRUE(voice.IsValid());
  ASSERT_TRUE(clip->mixReady());
  const float* data = clip->mixData()->data();
  EXPECT_EQ(clip->mixData()->size(), 4800u * AudioFormat::kChannels);
  std::vector<float> out = Mix(2400);
  EXPECT_NEAR(Left(out, 1200), 0.5f, 0.01f);
  engine.Play(*clip, {});
  EXPECT_EQ(clip->mixData()->data(), data) << "converted once, shared by every voice";
}

}  // namespace
}  // namespace eng::test
