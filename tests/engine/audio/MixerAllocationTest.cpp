// The mixing thread must never allocate: an allocation can block on a lock the main thread holds
// and the device underruns. Allocations are counted per thread, and MixInto is watched.
#include <gtest/gtest.h>


#include "tests/engine/audio/AudioTestKit.h"
#include "tests/support/AllocationCounter.h"


namespace eng::test {
namespace {

TEST_F(MixerTest, MixingAllocatesNothing) {
  auto shortClip = ConstantClip(300, 0.01f), longClip = ConstantClip(48000, 0.01f);
  AudioMixerEngine::VoiceSettings looping, pitched;
  looping.loop = true;
  pitched.pitch = 1.3f;
  std::vector<float> out(512 * 2);
  long during = 0;
  for (int round = 0; round < 20; ++round) {
    // Voices start, end, loop, get stopped and paused between buffers, as in a game.
    auto a = engine.Play(*shortClip, {});
    engine.Play(*longClip, looping);
    engine.Play(*shortClip, pitched);
    if (round % 3 == 0) engine.Stop(a);
    long before = eng::test::ThreadAllocations();
    engine.MixInto(out.data(), 512);
    during += eng::test::ThreadAllocations() - before;
  }
  EXPECT_EQ(during, 0) << "allocations inside MixInto";
  long before = eng::test::ThreadAllocations();
  static std::unique_ptr<int> probe;  // escapes, so the allocation cannot be elided
  probe = std::make_unique<int>(1);
  EXPECT_GT(eng::test::ThreadAllocations(), before)
      << "the counter must see allocations for this test to mean anything";
}

}  // namespace
}  // namespace eng::test
