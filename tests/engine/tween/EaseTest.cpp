/*
 * Checks the easing curves as plain functions through EaseManager::Evaluate, then checks that a
 * running tween really uses them. The EaseManagerTest cases need no engine and pin values inside
 * the curves, their two ends and the overshoot argument. TweenEaseTest borrows the world of
 * TweenTest, where Step advances frames of 1/60 s, and compares the default ease with a caller's
 * own function.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/DOTween.h"
#include "engine/tween/EaseManager.h"
#include "tests/engine/tween/TweenTestKit.h"

namespace eng::test {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values of the standard curves (Back overshoot 1.70158, Elastic amplitude 1.70158
// and period 0.3, 0.45 for InOut).
TEST(EaseManagerTest, CurvesMatchTheirFormulasAtSamplePoints) {
  // The samples can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at
  // 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125. In curves mirror Out curves, so InBounce at 0.5 is
  // 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InElastic, 0.5f, -0.0528837f},
      {Ease::OutElastic, 0.5f, 0.9783663f}, {Ease::OutElastic, 0.1f, 1.8461398f}, {Ease::InOutElastic, 0.25f, 0.0257967f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(EaseManager::Evaluate(c.ease, c.t), c.expected, 1e-5f)
        << "ease #" << static_cast<int>(c.ease) << " at t=" << c.t;
}

TEST(EaseManagerTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop walks the enum by number, so it covers just the values that lie between Linear and
  // InOutBounce.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(EaseManager::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << "ease #" << e;
    EXPECT_NEAR(EaseManager::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << "ease #" << e;
  }
}

TEST(EaseManagerTest, BackOvershootIsAdjustable) {
  // With overshoot 0 the formula loses its extra term and leaves 1 + (t - 1)^3, which is 0.875 at
  // t = 0.5.
  EXPECT_NEAR(EaseManager::Evaluate(Ease::OutBack, 0.5f, 0.0f), EaseManager::Evaluate(Ease::OutCubic, 0.5f), 1e-6f)
      << "OutBack with no overshoot is the cubic curve";
  EXPECT_GT(EaseManager::Evaluate(Ease::OutBack, 0.7f, 3.0f), EaseManager::Evaluate(Ease::OutBack, 0.7f))
      << "a larger overshoot swings further past the end";
}

class TweenEaseTest : public TweenTest {};

TEST_F(TweenEaseTest, DefaultEaseIsOutQuadAndCustomCurvesDriveTheTween) {
  float plain = 0.0f, curved = 0.0f;
  DOTween::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
  // A stepped curve, as an authored curve might be.
  DOTween::To([&] { return curved; }, [&](float v) { curved = v; }, 1.0f, 1.0f)
      .SetEase([](float t) { return t < 0.5f ? 0.0f : 1.0f; });
  // 30 frames are half of the 1 s duration. The stepped curve jumps at t = 0.5 itself, so this
  // frame must already count as the upper step.
  Step(30);
  EXPECT_NEAR(plain, 0.75f, 1e-3f) << "OutQuad halfway is 0.75";
  EXPECT_EQ(curved, 1.0f) << "the custom curve decides the value";
  Step(30);
  EXPECT_EQ(plain, 1.0f);
}

}  // namespace
}  // namespace eng::test
