/*
 * Checks that clips from files, memory or generated samples keep their source properties and are
 * converted to the mixer's format, 48 kHz interleaved stereo. The loading tests write a WAV of
 * known content, load it and compare length, frame counts and samples. The generated clips test
 * the conversion itself: exact copies at the native rate, and timing at others. Broken or missing
 * files must give a silent placeholder and a logged error instead of a failure the caller has to
 * handle.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

struct WavCase {
  WavSample kind;
  int channels;
  int rate;
  int frames;
  // An 8-bit sample moves in steps of about 0.008, hence 1e-2 for those cases, while float data
  // already at the mixer's rate is held to 1e-6.
  float tolerance;  // quantisation of the sample format
};

class AudioClipLoadTest : public ::testing::TestWithParam<WavCase> {};

// Length is the source's frames over its rate, exactly; the data is resampled to the mixer.
TEST_P(AudioClipLoadTest, LoadsLengthAndSamples) {
  const WavCase c = GetParam();
  TempDir dir;
  std::string path = dir.Write("Blip.wav", WavBytes(c.kind, c.channels, c.rate, c.frames, 0.25f));
  LogCapture log;
  auto clip = AudioClip::Load(path);

  ASSERT_FALSE(clip->isPlaceholder()) << log.Dump();
  EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
  EXPECT_EQ(clip->name(), "Blip");
  EXPECT_EQ(clip->samples(), c.frames);
  EXPECT_EQ(clip->channels(), c.channels);
  EXPECT_EQ(clip->frequency(), c.rate);
  EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(static_cast<double>(c.frames) / c.rate));
  // For example, 4410 frames at 44100 Hz last 0.1 s and become 4800 mix frames. The check allows
  // two frames for rounding in the resampler.
  double expectedMix = static_cast<double>(c.frames) * AudioFormat::kSampleRate / c.rate;
  EXPECT_NEAR(clip->mixFrames(), expectedMix, 2.0) << "resampled length";
  // Away from the resampler's edges a constant stays that constant, on both output channels.
  const auto& mix = *clip->mixData();
  // Mix data is interleaved, so frame i has its left sample at 2i and its right at 2i + 1. The
  // middle frame is the one furthest from both edges.
  int mid = clip->mixFrames() / 2;
  EXPECT_NEAR(mix[static_cast<size_t>(mid) * 2], 0.25f, c.tolerance) << "left";
  EXPECT_NEAR(mix[static_cast<size_t>(mid) * 2 + 1], 0.25f, c.tolerance) << "right";
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioClipLoadTest,
                         ::testing::Values(WavCase{WavSample::Pcm16, 1, 22050, 22050, 1e-3f},
                                           WavCase{WavSample::Pcm16, 2, 44100, 33075, 1e-3f},
                                           WavCase{WavSample::Pcm8, 1, 22050, 11025, 1e-2f},
                                           WavCase{WavSample::Pcm8, 2, 44100, 4410, 1e-2f},
                                           WavCase{WavSample::Float32, 2, 48000, 4800, 1e-6f},
                                           WavCase{WavSample::Float32, 1, 44100, 44101, 1e-3f},
                                           WavCase{WavSample::Pcm16, 2, 16000, 1601, 1e-3f}));

// At the mixer's own rate nothing is resampled: every sample arrives as written.
TEST(AudioClipTest, NativeRateKeepsEverySample) {
  std::vector<float> data;
  for (int i = 0; i < 300; ++i) data.push_back(static_cast<float>(i) / 300.0f);  // mono ramp
  // One input channel has to appear unchanged on both outputs. The ramp gives each frame its own
  // value, so a shifted or dropped frame would show.
  auto clip = AudioClip::Create("ramp", 300, 1, AudioFormat::kSampleRate, data);
  ASSERT_EQ(clip->mixFrames(), 300);
  for (int i = 0; i < 300; ++i) {
    ASSERT_FLOAT_EQ((*clip->mixData())[static_cast<size_t>(i) * 2], data[i]) << "frame " << i;
    ASSERT_FLOAT_EQ((*clip->mixData())[static_cast<size_t>(i) * 2 + 1], data[i]) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(clip->length(), 300.0f / 48000.0f);
}

TEST(AudioClipTest, GeneratedClipAtAnotherRate) {
  // 2000 values are 1000 stereo frames: at 8000 Hz that is 0.125 s, or 6000 frames at 48 kHz.
  std::vector<float> data(2 * 1000, 0.5f);
  auto clip = AudioClip::Create("gen", 1000, 2, 8000, data);
  EXPECT_EQ(clip->name(), "gen");
  EXPECT_EQ(clip->samples(), 1000);
  EXPECT_FLOAT_EQ(clip->length(), 0.125f);
  EXPECT_NEAR(clip->mixFrames(), 6000, 2);
}

// Resampling keeps time: a tone comes out in phase with the same tone made at 48 kHz.
TEST(AudioClipTest, ResamplingKeepsPhase) {
  for (int rate : {22050, 44100, 32000}) {
    // A quarter of a second at any of these rates, which is about 12000 mix frames.
    const int frames = rate / 4;
    const double pi = 3.14159265358979323846, hz = 440.0;
    std::vector<float> data;
    for (int i = 0; i < frames; ++i)
      data.push_back(static_cast<float>(0.5 * std::sin(2 * pi * hz * i / rate)));
    auto clip = AudioClip::Create("tone", frames, 1, rate, data);
    const auto& mix = *clip->mixData();
    float worst = 0;
    // Skips 2000 frames at each end, where the resampler has no full surroundings to work from,
    // and still compares about 8000.
    for (int i = 2000; i < clip->mixFrames() - 2000; ++i) {
      auto ideal = static_cast<float>(0.5 * std::sin(2 * pi * hz * i / AudioFormat::kSampleRate));
      worst = std::max(worst, std::abs(mix[static_cast<size_t>(i) * 2] - ideal));
    }
    // At 440 Hz and amplitude 0.5 a delay of one mix frame alone gives an error near 0.029, so
    // this bound catches even that.
    EXPECT_LT(worst, 0.01f) << rate << " Hz";
  }
}

struct BrokenCase {
  const char* label;
  std::string bytes;
};

std::string Truncated() {
  std::string wav = WavBytes(WavSample::Pcm16, 1, 22050, 100, 0.1f);
  // 30 bytes stop inside the usual 44-byte WAV header, before any sample data.
  return wav.substr(0, 30);
}
std::string NotWave() {
  std::string wav = WavBytes(WavSample::Pcm16, 1, 22050, 100, 0.1f);
  // Bytes 8 to 11 hold the form type, normally "WAVE"; the container around it stays valid.
  wav.replace(8, 4, "AVI ");
  return wav;
}
std::string ZeroRate() {
  std::string wav = WavBytes(WavSample::Pcm16, 1, 22050, 100, 0.1f);
  // Bytes 24 to 27 hold the sample rate, by which a clip's length is divided.
  wav.replace(24, 4, std::string(4, '\0'));
  return wav;
}
// The header is well formed here and only the samples are absent, so the loader has to reject the
// clip for being empty.
std::string NoSamples() { return WavBytes(WavSample::Pcm16, 2, 44100, 0, 0.0f); }

class AudioClipBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

// A bad file never crashes: it logs an AUDIO error naming the file and plays silence.
TEST_P(AudioClipBrokenTest, GivesSilentPlaceholderAndError) {
  TempDir dir;
  std::string path = dir.Write("Bad.wav", GetParam().bytes);
  LogCapture log;
  auto clip = AudioClip::Load(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->isPlaceholder());
  EXPECT_EQ(clip->name(), "Bad");
  EXPECT_GT(clip->length(), 0.0f) << "a zero-length clip would make length-timed loops spin";
  for (float v : *clip->mixData()) ASSERT_EQ(v, 0.0f);
  EXPECT_TRUE(log.Contains(LogType::Error, "AUDIO: cannot load clip '" + path + "'")) << log.Dump();
}

// The labels become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipBrokenTest,
    ::testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"Garbage", "this is not a sound file"},
                      BrokenCase{"Truncated", Truncated()}, BrokenCase{"NotWave", NotWave()},
                      BrokenCase{"ZeroRate", ZeroRate()}, BrokenCase{"NoSamples", NoSamples()}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(AudioClipTest, MissingFileGivesPlaceholderAndError) {
  LogCapture log;
  auto clip = AudioClip::Load("/nonexistent/dir/Missing.wav");
  EXPECT_TRUE(clip->isPlaceholder());
  // The name comes from the path, so a placeholder can still be told apart by the file that was
  // asked for.
  EXPECT_EQ(clip->name(), "Missing");
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "AUDIO: cannot load clip '/nonexistent/dir/Missing.wav': "
                           "no such file"))
      << log.Dump();
}

TEST(AudioClipTest, LoadsFromMemory) {
  std::string wav = WavBytes(WavSample::Pcm16, 2, 44100, 441, 0.5f);
  // The samples come from the buffer and the name from the path, without folder or extension. 441
  // frames at 44100 Hz last 0.01 s.
  auto clip = AudioClip::LoadFromMemory("content/audio/Click.wav", wav.data(), wav.size());
  EXPECT_FALSE(clip->isPlaceholder());
  EXPECT_EQ(clip->name(), "Click");
  EXPECT_FLOAT_EQ(clip->length(), 0.01f);
}

}  // namespace
}  // namespace eng::test
