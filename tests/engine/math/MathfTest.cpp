/*
 * Covers the scalar helpers in Mathf through tables of inputs and expected results, with most
 * attention on the edges: t outside 0 to 1, equal endpoints, angles across the 360 wrap, halves
 * when rounding, empty lists and zero lengths. SmoothDamp is the one helper here with state, a
 * velocity the caller keeps between calls, so its test runs it over many frames.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
  struct Case { float t, clamped, unclamped; };
  // Over the range 10 to 20, t = 2 stops at 20 when clamped and reaches 10 + 2 * 10 = 30 when not.
  const Case cases[] = {{-1.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 10.0f}, {0.25f, 12.5f, 12.5f},
                        {1.0f, 20.0f, 20.0f}, {2.0f, 20.0f, 30.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, c.t), c.clamped) << "t=" << c.t;
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, c.t), c.unclamped) << "t=" << c.t;
  }
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f) << "InverseLerp clamps";
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f) << "a == b must not divide by zero";
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
  struct Case { float current, target, maxDelta, expected; };
  const Case cases[] = {
      {0.0f, 1.0f, 0.3f, 0.3f},   {0.0f, 1.0f, 5.0f, 1.0f},  {0.0f, -1.0f, 0.3f, -0.3f},
      {0.0f, -1.0f, 5.0f, -1.0f}, {2.0f, 2.0f, 0.0f, 2.0f},  {0.0f, 1.0f, -0.5f, -0.5f},  // moves away
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
}

TEST(Mathf, AnglesWrapTheShortWay) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
  // The result is not wrapped back: 350 plus half of the 20 degree gap gives 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f) << "t is clamped to 1";
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Only 20 degrees remain, less than the step of 30, so the target comes back as given: 10 and
  // not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  // Repeat stays at or above 0 and below the length: -1 becomes 2, and 7.5, exactly three lengths
  // of 2.5, becomes 0.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
  // Past the length the value walks back: 4 is 1 beyond 3, so it reads 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 3.0f), 1.0f);
}

TEST(Mathf, RoundsHalvesToEven) {
  struct Case { float in, out; };
  const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f}, {-0.5f, 0.0f}, {-1.5f, -2.0f},
                        {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-2.6f, -3.0f}, {7.0f, 7.0f}};
  for (const Case& c : cases) {
    // Zero and negative zero compare equal here, so the -0.5 case does not fix the sign of the
    // zero.
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, SignApproximatelyAndMinMax) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The gap is 5e-7 of the value, while the refused pair above differs by 1e-5. Near zero a
  // relative tolerance shrinks to nothing, so a tiny absolute floor takes over, somewhere between
  // 1e-40 and 1e-30.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)) << "tolerance is relative";
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-40f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  // Mixed int and float arguments choose the float overload.
  float speed = 2.5f;
  EXPECT_EQ(Mathf::Max(0, speed), 2.5f);
  EXPECT_EQ(Mathf::Clamp(speed, 0, 1), 1.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f) << "zero length gives 0, not NaN";
  EXPECT_FALSE(Mathf::IsFinite(Mathf::Infinity));
  EXPECT_FALSE(Mathf::IsFinite(std::nanf("")));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndIgnoresPausedFrames) {
  float velocity = 0.0f, x = 0.0f, maxSeen = 0.0f;
  for (int i = 0; i < 200; ++i) {
    x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    // Tracks the peak over all 200 steps, because an overshoot that settles again would not show
    // in the final x.
    maxSeen = Mathf::Max(maxSeen, x);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_LE(maxSeen, 10.0f);

  // Velocity is carried from call to call, so each scenario starts by setting it.
  velocity = 0.0f;
  // At speed 5 a step of 0.02 s may cover at most 0.1.
  float limited = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.1f, 5.0f, 0.02f);
  EXPECT_LE(limited, 5.0f * 0.02f + 1e-5f) << "maxSpeed caps the step";

  // Not zero, so that a call which overwrote the velocity would be noticed.
  velocity = 1.0f;
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 1.0f) << "a zero delta time must not produce NaN";
}

}  // namespace
}  // namespace eng
