/*
 * Checks the vector, bounds and logging helpers through plain calls, with no world or frames
 * behind them. The angle tests run both conversions against each other, so a shared convention
 * matters: degrees from +x towards +z, kept in 0 to 360 with 360 itself left out. The box test
 * judges random points by the extremes they reach, and the logging test captures what comes
 * through.
 */
#include "game/util/VectorUlti.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/runtime/Debug.h"
#include "game/util/BoundsUlti.h"
#include "game/util/DebugCustom.h"
#include "game/util/Logger.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Quaternion;
using eng::Vector2;
using eng::Vector3;

constexpr float kTol = 1e-5f;

struct AngleCase {
  Vector3 dir;
  float angle;
};

TEST(VectorUlti, AnglesInTheHorizontalPlane) {
  // Quarter turns pin the direction of rotation, and (2, 0, -2) gives 315 rather than -45. The
  // case (3, 7, 3) shows that height is ignored, and the zero vector has an agreed answer of 0.
  const std::vector<AngleCase> cases = {
      {{1, 0, 0}, 0},     {{0, 0, 1}, 90},    {{-1, 0, 0}, 180}, {{0, 0, -1}, 270},
      {{1, 0, 1}, 45},    {{2, 0, -2}, 315},  {{3, 7, 3}, 45},   {{0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(VectorUlti::GetAngleFromVector(c.dir), c.angle, 1e-3f)
        << "angle of (" << c.dir.x << ", " << c.dir.y << ", " << c.dir.z << ")";
    // The way back gives a horizontal unit vector, so a direction with height or without length
    // has nothing to be compared with.
    if (c.dir.y != 0 || c.dir.sqrMagnitude() == 0) continue;
    Vector3 v = VectorUlti::GetVectorFromAngle(c.angle);
    Vector3 unit = c.dir.normalized();
    EXPECT_NEAR(v.x, unit.x, kTol) << "x of the vector at " << c.angle;
    EXPECT_EQ(v.y, 0.0f) << "the vector at " << c.angle << " stays horizontal";
    EXPECT_NEAR(v.z, unit.z, kTol) << "z of the vector at " << c.angle;
  }
}

TEST(VectorUlti, AngleRoundTripStaysInZeroTo360) {
  for (float a = -720.0f; a <= 720.0f; a += 7.5f) {
    float back = VectorUlti::GetAngleFromVector(VectorUlti::GetVectorFromAngle(a));
    EXPECT_GE(back, 0.0f) << "from " << a;
    EXPECT_LT(back, 360.0f) << "from " << a;
    // fmod keeps the sign of its input, hence the second reduction: -450 becomes -90, then 270.
    float expected = std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f);
    float diff = std::fabs(back - expected);
    // The gap is measured around the circle, so 359.9999 against an expected 0 counts as 0.0001
    // and not as a full turn.
    EXPECT_LT(std::min(diff, 360.0f - diff), 1e-3f) << "from " << a << " back " << back;
  }
  // This direction lies about 5.7e-8 degrees below zero. Adding 360 to that in float rounds to
  // exactly 360, which the range excludes.
  EXPECT_EQ(VectorUlti::GetAngleFromVector({1, 0, -1e-9f}), 0.0f) << "just below +x wraps to 0";
}

TEST(VectorUlti, SetReplacesOnlyGivenComponents) {
  EXPECT_EQ(VectorUlti::Set(Vector3(1, 2, 3), std::nullopt, 5.0f), Vector3(1, 5, 3));
  // An explicit zero counts as a given component, so x becomes 0 while the nullopt leaves y at 2.
  EXPECT_EQ(VectorUlti::Set(Vector3(1, 2, 3), 0.0f, std::nullopt, 9.0f), Vector3(0, 2, 9));
  EXPECT_EQ(VectorUlti::Set(Vector3(1, 2, 3)), Vector3(1, 2, 3)) << "no argument, no change";
  EXPECT_EQ(VectorUlti::Set(Vector2(1, 2), std::nullopt, 4.0f), Vector2(1, 4));
  EXPECT_EQ(VectorUlti::Move(Vector3(1, 2, 3), Vector3(-1, 1, 0)), Vector3(0, 3, 3));
  EXPECT_EQ(VectorUlti::ToVectorXZ(Vector3(1, 2, 3)), Vector2(1, 3)) << "drops y";
  EXPECT_EQ(VectorUlti::ToVectorXZ(Vector2(1, 3)), Vector3(1, 0, 3)) << "y becomes z";
}

TEST(VectorUlti, ApproximatelyComparesRotationsUpToSign) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  EXPECT_TRUE(VectorUlti::Approximately(q, q, 1e-4f)) << "a rotation matches itself";
  EXPECT_TRUE(VectorUlti::Approximately(q, negated, 1e-4f)) << "q and -q are the same rotation";
  Quaternion turned = Quaternion::Euler(10, 21, 30);  // 1 degree apart: 1 - cos(0.5°) ≈ 3.8e-5
  EXPECT_TRUE(VectorUlti::Approximately(q, turned, 1e-4f)) << "within the range";
  EXPECT_FALSE(VectorUlti::Approximately(q, turned, 1e-5f)) << "outside a tighter range";
  // Half of 90° gives 1 - cos(45°) ≈ 0.29, beyond even this wide range.
  EXPECT_FALSE(VectorUlti::Approximately(q, Quaternion::Euler(10, 110, 30), 0.1f)) << "90° apart";
}

TEST(BoundsUlti, RandomPointFillsTheBox) {
  // A fixed seed makes the extremes reached below repeatable.
  eng::Random::InitState(42);
  // The arguments are centre and size, so x runs from -1 to 3 and z from 2 to 4.
  eng::Bounds box(Vector3(1, 2, 3), Vector3(4, 0, 2));  // flat in y
  // The limits start inside out, so the first point replaces both.
  Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
  for (int i = 0; i < 2000; ++i) {
    Vector3 p = BoundsUlti::RandomPoint(box);
    ASSERT_TRUE(box.Contains(p)) << "point " << i << " (" << p.x << ", " << p.y << ", " << p.z
                                 << ") lies in the box";
    EXPECT_EQ(p.y, 2.0f) << "a flat axis gives its centre";
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  EXPECT_LT(lo.x, -0.95f) << "x reaches towards its minimum";
  EXPECT_GT(hi.x, 2.95f) << "x reaches towards its maximum";
  EXPECT_LT(lo.z, 2.05f) << "z reaches towards its minimum";
  EXPECT_GT(hi.z, 3.95f) << "z reaches towards its maximum";
}

TEST(Logger, PassesMessagesAndExceptionsAndDropsTheRest) {
  eng::test::LogCapture log;
  Logger::Log("skin applied");
  Logger::LogError(std::runtime_error("bad skin"));
  Logger::LogWarning("dropped");
  Logger::LogError("dropped");
  DebugCustom::Log("dropped", 1, 2.5f);
  DebugCustom::LogError("dropped");
  DebugCustom::LogColor("dropped", "red");
  ASSERT_EQ(log.Entries().size(), 2u) << log.Dump();
  EXPECT_EQ(log.Entries()[0].type, eng::LogType::Log);
  EXPECT_EQ(log.Entries()[0].message, "skin applied");
  EXPECT_EQ(log.Entries()[1].type, eng::LogType::Exception);
  EXPECT_EQ(log.Entries()[1].message, "bad skin");
}

}  // namespace
