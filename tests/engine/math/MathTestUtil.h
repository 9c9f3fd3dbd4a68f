/*
 * The PrintTo overloads live in eng beside the types because GoogleTest finds them by
 * argument-dependent lookup; in another namespace failures would show raw bytes. Near and
 * SameRotation build their failure text through them.
 */
#pragma once
// Readable failure output and tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) { *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

namespace test {

// The tolerance applies to each component, not to the distance between the points. A NaN component
// fails, since comparing with NaN is false.
inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
  if (Mathf::Abs(a.x - b.x) <= tol && Mathf::Abs(a.y - b.y) <= tol && Mathf::Abs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b)
                                       << " (tolerance " << tol << ")";
}

// Same rotation (q and -q alike), within tolDeg degrees.
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float tolDeg = 0.01f) {
  // Quaternion::Angle reads 0 for rotations up to about 0.1 degrees apart, as QuaternionTest
  // shows, so a smaller tolDeg such as the default does not make the check stricter.
  float angle = Quaternion::Angle(a, b);
  if (angle <= tolDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b)
                                       << " differ by " << angle << " degrees";
}

}  // namespace test
}  // namespace eng
