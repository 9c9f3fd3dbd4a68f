/*
 * Fixes the rotation conventions of Quaternion: the Euler order, products that apply right to
 * left, and angles in degrees. Results are judged mostly by what they do to vectors or through
 * SameRotation, because q and -q describe one rotation though their components differ. Many cases
 * target the places where the maths degenerates, such as the poles at x = 90 and -90, zero or
 * parallel vectors, opposite directions and tiny angles, where a result must still be finite and
 * usable.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;
using test::SameRotation;

TEST(Quaternion, EulerAppliesZThenXThenY) {
  struct Case { Vector3 euler, in, out; };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // x first: y then leaves down alone
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},     // z: up -> left; y: left -> forward
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z: right -> up; x: up -> forward
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << "Euler" << testing::PrintToString(c.euler);

  const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 80}, {120, -30, 250}};
  for (Vector3 e : angles) {
    // The rightmost factor acts first, so this turns about z, then x, then y.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << testing::PrintToString(e);
  }
}

// Many triples describe one rotation, so the table fixes which one is read back. Each angle is at
// least 0 and below 360: -10 reads 350. With x = 100 the same rotation is reported as (80, 180,
// 180).
TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case { Vector3 in, out; };
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{0, 360, 0}, {0, 0, 0}},
      {{0, 720.5f, 0}, {0, 0.5f, 0}},
      {{0, -1e-6f, 0}, {0, 0, 0}},          // rounds to 360, which must read 0
      {{80, 200, 10}, {80, 200, 10}},
      {{100, 0, 0}, {80, 180, 180}},        // x beyond 90 reads back as the equivalent triple
      {{90, 30, 0}, {90, 30, 0}},           // pole: z reads 0
      {{-90, 30, 0}, {270, 30, 0}},
  };
  for (const Case& c : cases) {
    Vector3 got = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_TRUE(Near(got, c.out, 2e-3f)) << "from " << testing::PrintToString(c.in);
  }
  // Needs signbit because -0 and 0 compare equal.
  EXPECT_FALSE(std::signbit(Quaternion::Euler(30, 0, 0).eulerAngles().y)) << "reads 0, never -0";
  // Every read-back is in range and describes the same rotation, poles included.
  Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    // Every fifth case is put on a pole, where y and z turn about the same axis and only their
    // combination is defined. The sign alternates: i = 0 uses -90 and i = 5 uses 90.
    Quaternion q = i % 5 == 0 ? Quaternion::Euler(i % 2 ? 90.0f : -90.0f, Random::Range(-400.0f, 400.0f),
                                                  Random::Range(-400.0f, 400.0f))
                              : Random::rotation();
    Vector3 e = q.eulerAngles();
    for (int k = 0; k < 3; ++k) {
      EXPECT_GE(e[k], 0.0f);
      // Strictly below 360: adding 360 to a tiny negative angle rounds to exactly 360 in float,
      // which has to become 0.
      EXPECT_LT(e[k], 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << "case " << i;
  }
}

TEST(Quaternion, AngleTreatsNearlyEqualAsZero) {
  struct Case { float degrees, expected, tol; };
  // The dot is the cosine of half the angle. For 0.1 degrees it is about 1 - 3.8e-7, inside the
  // cut-off, so 0 is returned; for 0.2 degrees it is about 1 - 1.5e-6, so the real angle is.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f}, {0.05f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f},  // |dot| > 1 - 1e-6
      {0.2f, 0.2f, 0.01f}, {30.0f, 30.0f, 1e-3f}, {180.0f, 180.0f, 1e-3f},
      {270.0f, 90.0f, 1e-3f}, {360.0f, 0.0f, 0.0f},                   // q and -q are one rotation
  };
  Quaternion base = Quaternion::Euler(10, 20, 30);
  for (const Case& c : cases) {
    // The extra turn is applied on top of base, so the angle between the two is that turn alone,
    // whatever base is.
    Quaternion turned = Quaternion::AngleAxis(c.degrees, Vector3(1, 2, 3)) * base;
    EXPECT_NEAR(Quaternion::Angle(base, turned), c.expected, c.tol) << c.degrees << " degrees";
  }
  Quaternion q(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(0.5f, 0.5f, 0.5f, 0.5f + 1e-7f)), 0.0f)
      << "dot slightly above 1 clamps";
  // From 10 to 350 the short way is 20 degrees, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
}

TEST(Quaternion, EqualityUsesDot) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // A difference of 0.01 degrees moves the dot by only about 4e-9 and counts as equal; one degree
  // moves it by about 4e-5 and does not.
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
  EXPECT_TRUE(q != Quaternion::Euler(10, 20, 31));
  // Unlike Angle, == tells q from -q, so use SameRotation to compare rotations.
  EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w)) << "same rotation, but the dot is -1";
  EXPECT_EQ(Quaternion(), Quaternion::identity());
}

TEST(Quaternion, LookRotationFacesForwardWithUpwardsUp) {
  struct Case { Vector3 forward, up; };
  const Case cases[] = {
      {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()}, {Vector3(1, 2, 3), Vector3::up()},
      {Vector3(0, -1, 0.01f), Vector3::up()}, {Vector3::forward(), Vector3(1, 1, 0)}, {Vector3::back(), Vector3::down()},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    Vector3 f = c.forward.normalized();
    EXPECT_TRUE(Near(q * Vector3::forward(), f)) << testing::PrintToString(c.forward);
    // Forward is met exactly and up is only a hint: the part of it perpendicular to forward
    // decides the roll.
    Vector3 expectedUp = Vector3::ProjectOnPlane(c.up, f).normalized();
    // Wider tolerance for the row where forward is almost opposite to up, since little of up is
    // left after the projection.
    EXPECT_TRUE(Near(q * Vector3::up(), expectedUp, 1e-3f)) << testing::PrintToString(c.forward);
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // A zero direction gives no rotation instead of dividing by its length.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
  // Forward parallel to up: still faces forward rather than returning garbage.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3(0, 5, 0), Vector3::up()).IsFinite());
}

TEST(Quaternion, RotatesVectorsAndComposesRightToLeft) {
  Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward())));
  // Pitch sends forward to down, which yaw leaves alone. In the other order yaw sends forward to
  // right, which lies on the pitch axis and stays put.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3(0, 0, 2), Vector3(2, 0, 0)))
      << "axis need not be unit; length is kept";
  // A zero axis cannot be normalised, so the result turns nothing.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::zero()) * Vector3::right(), Vector3::right()));
}

TEST(Quaternion, InverseFromToAndAngleAxis) {
  Quaternion q = Quaternion::Euler(25, -70, 140);
  Vector3 v(1, -2, 3);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  // Length 2 instead of 1, to check that Inverse copes with input that is not normalised.
  Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
  EXPECT_TRUE(SameRotation(scaled * Quaternion::Inverse(scaled), Quaternion::identity()));

  struct Case { Vector3 from, to; };
  // For opposite directions the cross product is zero and no single axis is right, so the check
  // below looks only at where from ends up. The last row differs in length alone, which must not
  // matter.
  const Case cases[] = {{Vector3::right(), Vector3::up()}, {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
                        {Vector3::forward(), Vector3::back()}, {Vector3::up(), Vector3::down()},
                        {Vector3(0, 0, 2), Vector3(0, 0, 5)}};
  for (const Case& c : cases)
    EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()))
        << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to);

  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).normalized()));
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // With no turn an axis cannot be recovered, so right is the agreed answer.
  EXPECT_EQ(axis, Vector3::right());
}

TEST(Quaternion, SlerpAndLerpTakeTheShortArcAndClamp) {
  Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  // Going twice the way from 0 to 90 degrees arrives at 180.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
  // Halfway, Lerp and Slerp agree by symmetry; at other values of t they can differ, so do not
  // copy this check for them.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // 10 and 350 degrees meet at 0, not at 180.
  Quaternion from = Quaternion::Euler(0, 10, 0), to = Quaternion::Euler(0, 350, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), a));
  Quaternion tiny = Quaternion::Euler(0, 0.01f, 0);
  // The spherical formula divides by the sine of the angle, which is almost zero here.
  EXPECT_TRUE(Quaternion::Slerp(a, tiny, 0.5f).IsFinite());
}

TEST(Quaternion, RotateTowardsStepsByDegreesAndLandsExactly) {
  Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-2f);
  // The step of 200 is larger than the 90 degrees left, so it stops at the target.
  Quaternion done = Quaternion::RotateTowards(from, to, 200.0f);
  // Plain equality on purpose: arriving gives the target's own components, not a value close to
  // them, so callers can detect the end of a turn.
  EXPECT_EQ(done.x, to.x);
  EXPECT_EQ(done.w, to.w);
  // No angle remains here, so the share of the way to go cannot be found by dividing by it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5.0f), to));
}

}  // namespace
}  // namespace eng
