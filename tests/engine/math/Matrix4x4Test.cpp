/*
 * Checks Matrix4x4 against independent calculations: TRS against quaternion and vector maths, the
 * inverse by undoing a transform, and the extracted parts by comparing with what went in. One
 * shared table of transforms drives those three tests. The remaining ones fix the conventions
 * callers rely on, namely column-major storage, right-to-left products and OpenGL clip space with
 * depth from -1 to 1.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

namespace eng {
namespace {

using test::Near;
using test::SameRotation;

// Euler angles are in degrees, passed to Quaternion::Euler.
struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Shared by the three TRS tests, so a new row must also be invertible. A mirrored row must carry
// its negative sign on x, because lossyScale reports a mirror there.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {30, -45, 170}, {2, 0.5f, 3}},
    {{0, 10, 0}, {89, 10, 0}, {0.01f, 0.01f, 0.01f}},
    {{5, 5, 5}, {200, 300, 10}, {-1, 2, 3}},  // mirrored
};

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenMove) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, -2, 3}};
  for (const TrsCase& c : kTrsCases) {
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    for (Vector3 p : points) {
      // Worked out without a matrix, so a mistake in TRS cannot hide in the expected value.
      Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected)) << testing::PrintToString(c.euler);
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
      // A direction is scaled and turned but not moved, so the position drops out.
      EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p)));
    }
    EXPECT_TRUE(Near(m.GetPosition(), c.position));
    // Rotation contributes 1 and translation nothing, which leaves the product of the scales; the
    // mirrored row gives -1 * 2 * 3 = -6.
    EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
  }
}

TEST(Matrix4x4, InverseUndoesTrs) {
  for (const TrsCase& c : kTrsCases) {
    Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    Matrix4x4 inv = m.inverse();
    Vector3 p(0.3f, -7, 2);
    // Looser than the default, since undoing a scale of 0.01 multiplies rounding errors by 100.
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 2e-3f)) << testing::PrintToString(c.euler);
    Matrix4x4 product = inv * m;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-3f) << "element " << i;
  }
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero()) << "singular gives zero";
}

TEST(Matrix4x4, ExtractsPositionRotationAndScale) {
  for (const TrsCase& c : kTrsCases) {
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    EXPECT_TRUE(Near(m.lossyScale(), c.scale)) << testing::PrintToString(c.euler);
    EXPECT_TRUE(SameRotation(m.rotation(), q, 0.05f)) << testing::PrintToString(c.euler);
  }
  // A mirror in z shows up as a mirror in x with a different rotation; together they rebuild m.
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, -3));
  Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(rebuilt.m[i], m.m[i], 1e-4f) << "element " << i;
}

TEST(Matrix4x4, IsColumnMajorAndMultipliesRightToLeft) {
  Matrix4x4 t = Matrix4x4::Translate(Vector3(7, 8, 9));
  // Element (row, column) sits at m[row + 4 * column], so the translation fills 12 to 14 and t(0,
  // 3) is m[12].
  EXPECT_EQ(t.m[12], 7.0f);
  EXPECT_EQ(t.m[13], 8.0f);
  EXPECT_EQ(t.m[14], 9.0f);
  EXPECT_EQ(t(0, 3), 7.0f);
  EXPECT_EQ(t.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 7));
  EXPECT_EQ(t.transpose().GetRow(3), Vector4(7, 8, 9, 1));

  Quaternion q = Quaternion::Euler(0, 90, 0);
  Matrix4x4 tr = t * Matrix4x4::Rotate(q);  // rotate first, then move
  // Forward turns to (1, 0, 0) and then moves to (8, 8, 9). Moving first would give (7, 8, 10),
  // turned to (10, 8, -7).
  EXPECT_TRUE(Near(tr.MultiplyPoint3x4(Vector3::forward()), Vector3(8, 8, 9)));
  EXPECT_TRUE(Near((tr * Vector4(Vector3::forward(), 1.0f)).ToVector3(), Vector3(8, 8, 9)));
  // The target lies straight along -z from the eye, so local forward maps to back.
  EXPECT_TRUE(Near(Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, -5), Vector3::up()).MultiplyVector(Vector3::forward()),
                   Vector3::back()));

  Matrix4x4 set = Matrix4x4::identity();
  set.SetColumn(1, Vector4(1, 2, 3, 4));
  EXPECT_EQ(set(2, 1), 3.0f);
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_FALSE(set.isIdentity());
}

TEST(Matrix4x4, ProjectionsMapNearAndFarToOpenGlClipDepth) {
  // Camera space for these is OpenGL's: looking down -z.
  const float n = 0.3f, f = 100.0f, fov = 60.0f, aspect = 9.0f / 16.0f;
  Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
  // Half the height of the near plane, as fov is the vertical angle; half the width is that times
  // aspect.
  float top = n * std::tan(fov * 0.5f * Mathf::Deg2Rad);
  // These checks need MultiplyPoint, which divides by w; the 3x4 variant is meant for transforms
  // without perspective.
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -n)), Vector3(0, 0, -1)));
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -f)), Vector3(0, 0, 1), 1e-3f));
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(top * aspect, top, -n)), Vector3(1, 1, -1)));
  // At twice the near distance the view is twice as tall, so -2 * top still lands on -1. Depth is
  // not linear, so the expected z is taken from the matrix itself.
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, -top * 2.0f, -2.0f * n)), Vector3(0, -1, p.MultiplyPoint(Vector3(0, 0, -2.0f * n)).z)));

  Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10.0f);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, -1, -0.1f)), Vector3(-1, -1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -10)), Vector3(1, 1, 1)));
}

}  // namespace
}  // namespace eng
