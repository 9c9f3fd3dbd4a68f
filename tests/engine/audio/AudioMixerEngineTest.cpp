/*
 * Plays constant and ramp clips through the mixing engine and compares the samples that come out
 * with sums worked out beforehand. A test starts voices with Play, pulls an exact number of frames
 * with Mix and checks the buffer by frame range. No device is opened here, so time moves with the
 * Mix calls: positions carry over from one call to the next, and the order and sizes of the calls
 * are part of what is expected.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerEngine.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

using VoiceSettings = AudioMixerEngine::VoiceSettings;

VoiceSettings Looping() {
  VoiceSettings s;
  s.loop = true;
  return s;
}

// Two one-shots of a constant 0.25 sum where they overlap; each ends on its own last frame.
TEST_F(MixerTest, OverlappingOneShotsSum) {
  auto clip = ConstantClip(1000, 0.25f);
  engine.Play(*clip, {});
  auto a = Mix(200);
  engine.Play(*clip, {});
  auto b = Mix(1400);
  // The first voice has 800 of its 1000 frames left when the second starts. So b holds 0.25 + 0.25
  // up to frame 800, the second voice alone up to 1000, and zeros for the last 400.
  EXPECT_TRUE(AllNear(a, 0, 200, 0.25f));
  EXPECT_TRUE(AllNear(b, 0, 800, 0.5f)) << "both voices";
  EXPECT_TRUE(AllNear(b, 800, 1000, 0.25f)) << "the first has ended";
  EXPECT_TRUE(AllNear(b, 1000, 1400, 0.0f)) << "both have ended";
}

// isPlaying follows the samples actually mixed: true until the very last frame is out.
TEST_F(MixerTest, IsPlayingEndsOnTheLastMixedFrame) {
  auto clip = ConstantClip(1000, 0.1f);
  auto voice = engine.Play(*clip, {});
  EXPECT_TRUE(engine.IsPlaying(voice)) << "requested counts as playing before the first mix";
  // This leaves exactly one frame of the clip, so an end reported one frame early or late fails
  // here.
  Mix(999);
  EXPECT_TRUE(engine.IsPlaying(voice));
  EXPECT_NEAR(engine.PlaybackTime(voice), 999.0 / 48000.0, 1e-9);
  Mix(1);
  EXPECT_FALSE(engine.IsPlaying(voice));
  // A finished voice reports 0, not the length of its clip.
  EXPECT_EQ(engine.PlaybackTime(voice), 0.0);
}

TEST_F(MixerTest, LoopingVoicePlaysPastTheClipLength) {
  auto clip = ConstantClip(100, 0.25f);
  auto voice = engine.Play(*clip, Looping());
  auto out = Mix(1050);
  EXPECT_TRUE(AllNear(out, 0, 1050, 0.25f));
  EXPECT_TRUE(engine.IsPlaying(voice));
  // 1050 frames are ten full passes of 100 plus 50, and the time counts from the start of the
  // current pass.
  EXPECT_NEAR(engine.PlaybackTime(voice), 50.0 / 48000.0, 1e-9) << "wrapped position";
  // The change reaches a voice that is already playing: it finishes the pass it is in, 50 more
  // frames, and then ends.
  engine.SetLoop(voice, false);
  out = Mix(100);
  EXPECT_TRUE(AllNear(out, 0, 50, 0.25f));
  EXPECT_TRUE(AllNear(out, 50, 100, 0.0f)) << "ends at the clip's end once looping is off";
  EXPECT_FALSE(engine.IsPlaying(voice));
}

TEST_F(MixerTest, StopIsSilentFromTheNextMixedSample) {
  auto clip = ConstantClip(48000, 0.25f);
  // A looping voice cannot run out, so the silence below can come from Stop alone.
  auto voice = engine.Play(*clip, Looping());
  Mix(300);
  engine.Stop(voice);
  EXPECT_FALSE(engine.IsPlaying(voice)) << "stopped at once on the main side";
  EXPECT_TRUE(AllNear(Mix(256), 0, 256, 0.0f));
}

TEST_F(MixerTest, OwnerCallsReachEveryVoiceOfTheOwner) {
  auto clip = ConstantClip(4800, 0.2f);
  uint32_t owner = engine.NewOwner(), other = engine.NewOwner();
  VoiceSettings mine;
  mine.owner = owner;
  VoiceSettings oneShot = mine;
  oneShot.volumeScale = 0.5f;
  VoiceSettings theirs;
  theirs.owner = other;
  engine.Play(*clip, mine);
  engine.Play(*clip, oneShot);
  engine.Play(*clip, theirs);
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.2f + 0.1f + 0.2f));

  // The owner volume multiplies each voice's own volumeScale: 0.2 * 0.5 = 0.1 and 0.2 * 0.5 * 0.5
  // = 0.05, while the other owner's voice stays at 0.2.
  engine.SetOwnerVolume(owner, 0.5f);  // scales keep their ratio
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.1f + 0.05f + 0.2f, 1e-5f));

  engine.SetOwnerPaused(owner, true);
  EXPECT_FALSE(engine.IsOwnerPlaying(owner)) << "paused is not playing";
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.2f));
  engine.SetOwnerPaused(owner, false);
  EXPECT_TRUE(engine.IsOwnerPlaying(owner));

  // Mute and pause leave the same 0.2 in the mix, so IsOwnerPlaying is what tells them apart.
  engine.SetOwnerMute(owner, true);
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.2f));
  EXPECT_TRUE(engine.IsOwnerPlaying(owner)) << "a muted voice still plays";

  engine.StopOwner(owner);
  EXPECT_FALSE(engine.IsOwnerPlaying(owner));
  EXPECT_TRUE(engine.IsOwnerPlaying(other));
}

TEST_F(MixerTest, PauseKeepsThePosition) {
  auto clip = ConstantClip(1000, 0.25f);
  uint32_t owner = engine.NewOwner();
  VoiceSettings s;
  s.owner = owner;
  auto voice = engine.Play(*clip, s);
  Mix(400);
  engine.SetOwnerPaused(owner, true);
  // 5000 frames are more than the whole clip, so a voice that kept moving while paused would have
  // ended by now.
  EXPECT_TRUE(AllNear(Mix(5000), 0, 5000, 0.0f));
  // A paused voice is alive though it does not count as playing; its slot and position are kept
  // for the resume.
  EXPECT_TRUE(engine.IsAlive(voice));
  EXPECT_NEAR(engine.PlaybackTime(voice), 400.0 / 48000.0, 1e-9);
  engine.SetOwnerPaused(owner, false);
  auto out = Mix(700);
  EXPECT_TRUE(AllNear(out, 0, 600, 0.25f));
  EXPECT_TRUE(AllNear(out, 600, 700, 0.0f));
}

// Pitch 2 plays the clip in half the time; linear interpolation keeps a constant constant.
TEST_F(MixerTest, PitchChangesSpeed) {
  auto clip = ConstantClip(1000, 0.25f);
  VoiceSettings s;
  s.pitch = 2.0f;
  auto voice = engine.Play(*clip, s);
  auto out = Mix(600);
  EXPECT_TRUE(AllNear(out, 0, 500, 0.25f));
  EXPECT_TRUE(AllNear(out, 500, 600, 0.0f));
  EXPECT_FALSE(engine.IsPlaying(voice));

  s.pitch = 0.5f;
  s.loop = true;
  voice = engine.Play(*clip, s);
  out = Mix(2500);
  EXPECT_TRUE(AllNear(out, 0, 2500, 0.25f));
  // At half speed 2500 output frames read 1250 clip frames, which wrap to position 250 in a clip
  // of 1000.
  EXPECT_NEAR(engine.PlaybackTime(voice), 250.0 / 48000.0, 1e-9);
}

// A ramp resampled by interpolation is still the ramp, read 1.5 times as fast, across buffers
// of odd sizes; the right channel (a falling ramp) stays on the right.
TEST_F(MixerTest, PitchedVoiceInterpolatesBetweenFrames) {
  const int len = 2000;
  std::vector<float> data;
  for (int f = 0; f < len; ++f) {
    data.push_back(static_cast<float>(f) / len);
    data.push_back(-static_cast<float>(f) / len);
  }
  auto clip = AudioClip::Create("ramp", len, 2, AudioFormat::kSampleRate, data);
  VoiceSettings s;
  s.pitch = 1.5f;
  engine.Play(*clip, s);
  std::vector<float> all;
  // The chunks add up to 1349 frames. After the first chunk of one frame the read position is 1.5,
  // so the fraction has to survive from one Mix to the next or the ramp would jump at the seams.
  for (int chunk : {1, 99, 512, 37, 400, 300}) {
    auto part = Mix(chunk);
    all.insert(all.end(), part.begin(), part.end());
  }
  int checked = 0;
  // Output frame k reads clip position 1.5 * k. Frame 1 falls halfway between clip frames 1 and 2
  // and gives 1.5 / 2000 = 0.00075. The bound keeps a real clip frame on both sides of the
  // position.
  for (int k = 0; 1.5 * k < len - 1; ++k, ++checked) {
    auto want = static_cast<float>(1.5 * k / len);
    ASSERT_NEAR(all[2 * static_cast<size_t>(k)], want, 1e-5f) << "left, frame " << k;
    ASSERT_NEAR(all[2 * static_cast<size_t>(k) + 1], -want, 1e-5f) << "right, frame " << k;
  }
  // The last k is 1332, at position 1998. Frame 1333 would read 1999.5, past the last clip frame,
  // and is left unchecked; frame 1334 would read 2001, so silence is due from there.
  EXPECT_EQ(checked, 1333);
  EXPECT_TRUE(AllNear(all, 1334, 1349, 0.0f)) << "ended";
}

TEST_F(MixerTest, OutputIsClippedToUnitRange) {
  auto up = ConstantClip(100, 0.6f);
  auto down = ConstantClip(100, -0.6f);
  engine.Play(*up, {});
  engine.Play(*up, {});
  auto out = Mix(50);
  EXPECT_TRUE(AllNear(out, 0, 50, 1.0f));
  // The first two voices still have 50 frames left. Without this they would cancel the negative
  // ones, 1.2 - 1.2, and the lower limit would not be reached.
  Quiet();
  engine.Play(*down, {});
  engine.Play(*down, {});
  EXPECT_TRUE(AllNear(Mix(50), 0, 50, -1.0f));
}

TEST_F(MixerTest, BusGainScalesItsVoices) {
  auto clip = ConstantClip(100, 0.5f);
  int bus = engine.AcquireBus();
  ASSERT_NE(bus, AudioMixerEngine::kMasterBus);
  engine.SetBusGain(bus, 0.5f);
  VoiceSettings s;
  s.bus = bus;
  engine.Play(*clip, s);
  engine.Play(*clip, {});
  // The bus halves its own voice to 0.25; the voice with default settings keeps its full 0.5.
  EXPECT_TRUE(AllNear(Mix(10), 0, 10, 0.25f + 0.5f));
  engine.ReleaseBus(bus);
}

TEST_F(MixerTest, AllVoicesBusyRefusesWithAWarning) {
  auto clip = ConstantClip(100, 0.001f);
  for (int i = 0; i < AudioMixerEngine::kMaxVoices; ++i)
    ASSERT_TRUE(engine.Play(*clip, {}).IsValid()) << "voice " << i;
  // The capture starts once the table is full, so the warning it finds belongs to the refused
  // Play.
  LogCapture log;
  EXPECT_FALSE(engine.Play(*clip, {}).IsValid());
  EXPECT_TRUE(log.Contains(LogType::Warning, "AUDIO: all 128 voices are busy")) << log.Dump();
  Mix(100);  // they end; their slots come back
  EXPECT_TRUE(engine.Play(*clip, {}).IsValid());
}

// A clip's samples stay alive while a voice plays it, even when every other owner is gone.
TEST_F(MixerTest, VoiceKeepsItsClipAlive) {
  auto clip = ConstantClip(1000, 0.25f);
  auto voice = engine.Play(*clip, {});
  clip.reset();
  EXPECT_TRUE(AllNear(Mix(1000), 0, 1000, 0.25f));
  EXPECT_FALSE(engine.IsPlaying(voice));
}

// After the 10-frame clip ends, the next Play may take over its slot. An id must therefore tell
// two uses of one slot apart, or a late Stop would silence a stranger.
TEST_F(MixerTest, StaleIdsNameNoVoice) {
  auto clip = ConstantClip(10, 0.25f);
  auto old = engine.Play(*clip, {});
  Mix(10);
  auto fresh = engine.Play(*clip, Looping());
  engine.Stop(old);  // must not reach the voice now in that slot
  EXPECT_FALSE(engine.IsPlaying(old));
  EXPECT_TRUE(engine.IsPlaying(fresh));
  // A default id names no voice and is a valid question to ask.
  EXPECT_FALSE(engine.IsPlaying({}));
}

}  // namespace
}  // namespace eng::test
