/*
 * Checks the vector types against small hand-computed cases, many in tables that run the 3D and 2D
 * versions side by side. EXPECT_EQ on float vectors goes through their own operator==, which
 * tolerates tiny distances, so it is not a bitwise comparison. Near is used where rounding or
 * iteration may leave a larger error. Degenerate input such as zero, parallel or opposite vectors
 * must give a defined result instead of NaN.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;

TEST(Vector, EqualityToleratesSquaredDistanceBelow1e10) {
  struct Case { float offset; bool equal; };
  // Squared distances 1e-12, 8.1e-11, 1.21e-10, 1e-8.
  const Case cases[] = {{1e-6f, true}, {0.9e-5f, true}, {1.1e-5f, false}, {1e-4f, false}};
  // The limit is a distance of 1e-5. Next to 4 a float moves in steps of 2^-21, about 4.8e-7, so
  // 0.9e-5 becomes about 0.906e-5 and 1.1e-5 about 1.097e-5; both stay on their side of the limit.
  for (const Case& c : cases) {
    EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1, 2 + c.offset, 3), c.equal) << c.offset;
    EXPECT_EQ(Vector3(1, 2, 3) != Vector3(1, 2 + c.offset, 3), !c.equal) << c.offset;
    EXPECT_EQ(Vector2(1, 2) == Vector2(1 + c.offset, 2), c.equal) << c.offset;
    EXPECT_EQ(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + c.offset), c.equal) << c.offset;
  }
}

TEST(Vector, MoveTowardsStopsAtTarget) {
  struct Case { Vector3 current, target; float maxDelta; Vector3 expected; };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 3.0f, {3, 0, 0}},
      {{0, 0, 0}, {10, 0, 0}, 30.0f, {10, 0, 0}},       // would overshoot: lands on target
      {{1, 1, 1}, {1, 1, 1}, 5.0f, {1, 1, 1}},          // already there
      {{0, 0, 0}, {0, 3, 4}, 5.0f, {0, 3, 4}},          // exactly the distance
      {{0, 0, 0}, {0, 0, 10}, -2.0f, {0, 0, -2}},       // negative moves away
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
    // The 2D version reuses the table. A row that moves only along the dropped axis then has start
    // equal to target, and must stay put even with a negative step, where there is no direction to
    // divide out.
    Vector2 got2 = Vector2::MoveTowards(c.current.ToVector2(), c.target.ToVector2(), c.maxDelta);
    EXPECT_TRUE(Near(Vector3(got2), Vector3(c.expected.ToVector2())));
  }
}

TEST(Vector, LerpClampsAndLerpUnclampedDoesNot) {
  Vector3 a(0, 0, 0), b(2, 4, 6);
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 3));
  // The same factor of 2 that Lerp cuts to 1 here runs past b: 2 * (2, 4, 6) = (4, 8, 12).
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4, 8, 12));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 3.0f), Vector2(2, 2));
  EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {2, 2}, -1.0f), Vector2(-2, -2));
}

TEST(Vector, AngleIsUnsignedAndSignedAngleFollowsTheAxis) {
  struct Case { Vector3 from, to; float angle, signedAboutUp; };
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), 90.0f, 90.0f},   // turning right about up is positive
      {Vector3::forward(), Vector3::left(), 90.0f, -90.0f},
      {Vector3::forward(), Vector3::back(), 180.0f, 180.0f},
      {Vector3::forward(), Vector3(1, 0, 1), 45.0f, 45.0f},
      {Vector3(0, 0, 5), Vector3(0, 0, 0.1f), 0.0f, 0.0f},    // length does not matter
      {Vector3::zero(), Vector3::right(), 0.0f, 0.0f},        // zero vector: 0, not NaN
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    // The sign comes from which side of the axis the turn lies on. Forward to back has no side,
    // since the cross product is zero, and has to count as +180; a sign function that gives 0 for
    // 0 would turn it into 0.
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
  }
  // Compared with exactly 0 because the arc cosine is steep near 1: a cosine one float step below
  // 1 already gives about 0.02 degrees.
  EXPECT_EQ(Vector3::Angle(Vector3(0.1f, 0.2f, 0.3f), Vector3(0.1f, 0.2f, 0.3f)), 0.0f)
      << "rounding above 1 must clamp, not NaN";
  // In 2D a counter-clockwise turn, from right to up, is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::up(), Vector2(-1, -1)), 135.0f, 1e-3f);
}

TEST(Vector, CrossFollowsOurLeftHandedAxes) {
  // Each product is the next axis in the cycle right, up, forward. Swapping the operands flips the
  // sign; forward x right = up is what makes a right turn positive about up.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector, ProjectReflectAndClamp) {
  Vector3 v(3, 4, 5);
  // The target axis need not be unit length: the dot product 8 over the squared length 4 gives 2,
  // and 2 * (0, 2, 0) = (0, 4, 0). A zero axis would divide 0 by 0, so it gives zero.
  EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
  // Length 50 is scaled by 5 / 50. A vector already shorter than the limit, as in the next line,
  // keeps its length.
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero()) << "too short to have a direction";
  EXPECT_EQ(Vector3(0, 0, 7).normalized(), Vector3::forward());
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector3(1, 2, 3)[2], 3.0f);
}

TEST(Vector, SlerpTurnsDirectionAndBlendsLength) {
  // Direction and length are blended separately: half way between 2 and 4 is length 3, at 45
  // degrees. A plain Lerp would give (1, 0, 2) instead.
  Vector3 mid = Vector3::Slerp(Vector3::right() * 2.0f, Vector3::forward() * 4.0f, 0.5f);
  EXPECT_TRUE(Near(mid, Vector3(1, 0, 1).normalized() * 3.0f));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward(), 2.0f), Vector3::forward()));
  // Opposite directions still give a unit vector half way, perpendicular to both.
  Vector3 opposite = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
  // Right and left have a zero cross product, so they define no turning axis and Slerp has to pick
  // one; only length and perpendicularity are checked.
  EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(opposite, Vector3::right()), 0.0f, 1e-5f);
}

TEST(Vector, RotateTowardsLimitsTurnAndLength) {
  // The turn is in radians and the length has its own limit: 45 of the 90 degrees are covered, and
  // the length goes from 1 towards 3 by at most 1.
  Vector3 step = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3.0f, Mathf::PI / 4.0f, 1.0f);
  EXPECT_TRUE(Near(step, Vector3(1, 0, 1).normalized() * 2.0f));
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10.0f, 10.0f), Vector3::right()))
      << "a large step lands on the target";
  // A negative step turns away from the target and stops at its opposite. From forward that is
  // only a quarter turn, however large the step.
  Vector3 away = Vector3::RotateTowards(Vector3::forward(), Vector3::right(), -10.0f, 0.0f);
  EXPECT_TRUE(Near(away, Vector3::left())) << "turning away stops pointing straight away";
}

TEST(Vector, SmoothDampReachesTarget) {
  Vector3 velocity, p;
  // The velocity is passed by reference and carries over from call to call, so one variable has to
  // serve the whole motion. 300 steps of 0.02 s are 6 s, thirty times the smoothing time.
  for (int i = 0; i < 300; ++i)
    p = Vector3::SmoothDamp(p, Vector3(1, 2, 3), velocity, 0.2f, Mathf::Infinity, 0.02f);
  EXPECT_TRUE(Near(p, Vector3(1, 2, 3), 1e-3f));
}

TEST(Vector, OrthoNormalizeMakesAnOrthonormalPair) {
  Vector3 n(0, 3, 0), t(1, 1, 0);
  // Both arguments are changed in place. The first keeps its direction; the second loses its part
  // along the first, (1, 1, 0) to (1, 0, 0), and is then normalized.
  Vector3::OrthoNormalize(n, t);
  EXPECT_EQ(n, Vector3::up());
  EXPECT_EQ(t, Vector3::right());
  Vector3 n2(0, 0, 2), t2(0, 0, 5);  // parallel: any perpendicular tangent will do
  Vector3::OrthoNormalize(n2, t2);
  EXPECT_NEAR(t2.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

TEST(Vector, Vector2IntIsExact) {
  Vector2Int a(3, -4);
  EXPECT_EQ(a + Vector2Int(1, 1), Vector2Int(4, -3));
  EXPECT_EQ(a.magnitude(), 5.0f);
  // Halves round to the even neighbour: 2.5 gives 2, where rounding away from zero would give 3.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
}

}  // namespace
}  // namespace eng
