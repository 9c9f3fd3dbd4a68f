#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/LogCapture.h"

namespace eng::test {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverEnv {
 public:
  explicit AudioDriverEnv(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      old_ = old;
      had_ = true;
    }
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverEnv() {
    if (had_)
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string old_;
  bool had_ = false;
};

using AudioDeviceTest = MixerTest;

// The dummy driver runs a real-time callback without a sound card: a clip plays to its end.
TEST_F(AudioDeviceTest, DummyDevicePlaysThroughTheCallback) {
  AudioDriverEnv env("dummy");
  AudioDevice device;
  ASSERT_TRUE(device.Open());
  EXPECT_EQ(device.driverName(), "dummy");
  int64_t before = engine.mixedFrames();
  auto clip = ConstantClip(2400, 0.25f);  // 50 ms
  auto voice = engine.Play(*clip, {});
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (engine.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(engine.IsPlaying(voice)) << "the callback never mixed the clip to its end";
  // The callback ends the voice before it adds its buffer to the count.
  while (engine.mixedFrames() - before < 2400 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(engine.mixedFrames() - before, 2400);
  device.Advance(1.0);  // ignored while a device plays; must not race the callback
  device.Close();
  EXPECT_FALSE(device.isOpen());
}

// The main side hammers the voice table while the callback mixes: nothing is lost or leaked.
TEST_F(AudioDeviceTest, MainSideCallsRaceTheCallbackSafely) {
  AudioDriverEnv env("dummy");
  AudioDevice device;
  ASSERT_TRUE(device.Open());
  auto shortClip = ConstantClip(64, 0.01f), longClip = ConstantClip(48000, 0.01f);
  uint32_t owner = engine.NewOwner();
  AudioMixerEngine::VoiceSettings s;
  s.owner = owner;
  Debug::SetEnabled(false);  // the voice table fills up on purpose; keep the output readable
  for (int i = 0; i < 3000; ++i) {
    auto v = engine.Play(i % 3 ? *shortClip : *longClip, s);
    if (i % 5 == 0) engine.Stop(v);
    engine.SetOwnerVolume(owner, static_cast<float>(i % 10) / 10.0f);
    engine.SetOwnerPaused(owner, i % 7 == 0);
    (void)engine.IsOwnerPlaying(owner);
    (void)engine.PlaybackTime(v);
    if (i % 100 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Debug::SetEnabled(true);
  engine.StopAll();
  // Once the callback has run again every slot is free: a full set of voices fits.
  int64_t mark = engine.mixedFrames();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (engine.mixedFrames() < mark + 2 * AudioDevice::kBufferFrames &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  for (int i = 0; i < AudioMixerEngine::kMaxVoices; ++i)
    ASSERT_TRUE(engine.Play(*longClip, {}).IsValid()) << "slot " << i << " never came back";
  engine.StopAll();
  device.Close();
}

TEST_F(AudioDeviceTest, NoDeviceRunsOfflineWithAWarning) {
  AudioDriverEnv env("no-such-driver");
  LogCapture log;
  AudioDevice device;
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.isOpen());
  EXPECT_TRUE(log.Contains(LogType::Warning, "AUDIO: ")) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Warning, "running without sound")) << log.Dump();
}

// Offline, the game clock drives the mixer: a clip ends when its length has gone by.
TEST_F(AudioDeviceTest, OfflineAdvanceFollowsTheGameClock) {
  AudioDevice device;                     // never opened
  auto clip = ConstantClip(4800, 0.25f);  // 0.1 s
  auto voice = engine.Play(*clip, {});
  device.Advance(0.05);
  EXPECT_TRUE(engine.IsPlaying(voice));
  EXPECT_NEAR(engine.PlaybackTime(voice), 0.05, 1e-9);
  device.Advance(0.05);
  EXPECT_FALSE(engine.IsPlaying(voice));

  // Fractions of a frame carry over, so odd frame times add up exactly.
  int64_t before = engine.mixedFrames();
  for (int i = 0; i < 90; ++i) device.Advance(1.0 / 90.0);
  EXPECT_NEAR(static_cast<double>(engine.mixedFrames() - before), 48000.0, 1.0);
  device.Advance(-1.0);
  device.Advance(std::nan(""));
  EXPECT_NEAR(static_cast<double>(engine.mixedFrames() - before), 48000.0, 1.0);
}

}  // namespace
}  // namespace eng::test
