/*
 * Exercises the vibration device, which logs requests in static state instead of needing a real
 * motor. Calls are stamped with unscaled time, and stepping frames moves that clock on until the
 * buzz runs out.
 */
#include "platform/device/VibrationDevice.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

class VibrationDeviceTest : public eng::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The request list is static, so entries of an earlier test would upset the counts and indices
    // below.
    VibrationDevice::ClearRequests();
  }
};

TEST_F(VibrationDeviceTest, RecordsEveryRequestWithItsLengthAndTime) {
  VibrationDevice::Init();
  // Moves the clock off its start, so the recorded time is compared with a later moment.
  Step(3);
  double t = eng::Time::unscaledTimeAsDouble();
  VibrationDevice::VibratePop();
  VibrationDevice::Vibrate(20);
  VibrationDevice::Cancel();
  const auto& r = VibrationDevice::requests();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, VibrationKind::Init);
  EXPECT_EQ(r[1].kind, VibrationKind::Tap);
  EXPECT_EQ(r[1].milliseconds, VibrationDevice::kTapMilliseconds);
  EXPECT_DOUBLE_EQ(r[1].time, t);
  EXPECT_EQ(r[2].kind, VibrationKind::Vibrate);
  EXPECT_EQ(r[2].milliseconds, 20);
  EXPECT_EQ(r[3].kind, VibrationKind::Cancel);
  EXPECT_FALSE(VibrationDevice::isVibrating()) << "cancel stops the motor";
  EXPECT_EQ(VibrationDevice::Count(VibrationKind::Tap), 1);
}

TEST_F(VibrationDeviceTest, OddLengthsAreIgnoredOrCut) {
  // Zero and negative lengths leave no entry at all, whereas a too long one is recorded with the
  // shortened length.
  VibrationDevice::Vibrate(0);
  VibrationDevice::Vibrate(-5);
  EXPECT_TRUE(VibrationDevice::requests().empty()) << "nothing to vibrate";
  VibrationDevice::Vibrate(3'600'000);
  ASSERT_EQ(VibrationDevice::requests().size(), 1u);
  EXPECT_EQ(VibrationDevice::requests()[0].milliseconds, VibrationDevice::kMaxMilliseconds);
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "DEVICE: a vibration of 3600000 ms was cut"));
}

// At 1/60 s a step, the tap comes at 33 ms. The 100 ms end has to hold: still on at 83 ms, off at
// 117 ms.
TEST_F(VibrationDeviceTest, VibratesUntilTheLongestRequestEnds) {
  VibrationDevice::Vibrate(100);
  Step(2);
  VibrationDevice::VibratePop();  // a tap inside a long buzz does not shorten it
  Step(3);                         // 83 ms in
  EXPECT_TRUE(VibrationDevice::isVibrating());
  Step(2);                         // 117 ms
  EXPECT_FALSE(VibrationDevice::isVibrating());
}

}  // namespace
}  // namespace platform
