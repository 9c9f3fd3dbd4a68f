/*
 * Builds, takes apart, inverts and multiplies column-major 4x4 matrices. TRS stores the rotated
 * and scaled axes in columns 0 to 2 and the position in column 3, and the scale and rotation
 * queries read those same columns back. The determinant and the inverse share one cofactor
 * expansion, so they agree on when a matrix is singular.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace eng {

// ---- construction ---------------------------------------------------------------------------

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  // These products assume a quaternion of length 1; with another length the columns below are no
  // longer a pure rotation.
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r;
  // Each column is the image of one local axis, so scaling the whole column applies the scale
  // before the rotation. For 90 degrees about y, yy and wy are both 0.5, and column 2 becomes (1,
  // 0, 0) * s.z: local +z points along world +x.
  r.SetColumn(0, Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * s.x);
  r.SetColumn(1, Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * s.y);
  r.SetColumn(2, Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * s.z);
  r.SetColumn(3, Vector4(p.x, p.y, p.z, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  float f = 1.0f / std::tan(fovYDeg * 0.5f * Mathf::Deg2Rad);
  // Negative when zFar is beyond zNear, which suits a camera looking down -z. With near 1 and far
  // 3 the z row is -2 * z - 3: z = -1 gives -1 over w = 1, and z = -3 gives 3 over w = 3, so the
  // planes land on -1 and 1.
  float depth = zNear - zFar;
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = 2.0f * zFar * zNear / depth;
  // Copies -z into clip w, so the later divide shrinks things with distance. The matrix started as
  // zero, so r(3, 3) stays 0 as this needs.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // Starting from identity keeps w at 1, so no perspective divide takes effect. Each pair of
  // limits must differ, since their difference is a divisor. With left 0 and right 1080, x = 0
  // maps to -1 and x = 1080 to 1.
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// ---- queries --------------------------------------------------------------------------------

namespace {

// Determinant of the upper-left 3x3 part only, so translation has no influence; a negative sign
// means the axes are mirrored.
float Det3(const Matrix4x4& a) {
  return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
         a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
         a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

}  // namespace

Vector3 Matrix4x4::lossyScale() const {
  Vector3 s(GetColumn(0).ToVector3().magnitude(), GetColumn(1).ToVector3().magnitude(),
            GetColumn(2).ToVector3().magnitude());
  // Lengths cannot show a mirror, so its sign is put on x whichever axis was flipped: a scale of
  // (1, -2, 1) reads back as (-1, 2, 1). Two flipped axes cancel out and read as positive.
  if (Det3(*this) < 0.0f) s.x = -s.x;
  return s;
}

Quaternion Matrix4x4::rotation() const {
  // Forward and up columns carry the rotation whatever the scale (a mirror shows in x only).
  return Quaternion::LookRotation(GetColumn(2).ToVector3(), GetColumn(1).ToVector3());
}

// Compares exactly, unlike operator==, so a matrix that is off by rounding can equal identity()
// and still return false here.
bool Matrix4x4::isIdentity() const {
  Matrix4x4 id = identity();
  for (int i = 0; i < 16; ++i)
    if (m[i] != id.m[i]) return false;
  return true;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

namespace {

// Cofactors of the column-major array a (the classic expansion); det = a . cofactor column 0.
void Cofactors(const float* a, float* inv) {
  // The result is already transposed: inv[4], at row 0 and column 1, leaves out row 1 and column 0
  // of a. Dividing inv by the determinant therefore gives the inverse directly. The two arrays
  // must not overlap, because later lines still read elements of a that earlier lines would have
  // overwritten.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

float Matrix4x4::determinant() const {
  float inv[16];
  Cofactors(m, inv);
  // Expands down column 0 of m, whose matching cofactors lie along row 0 of inv, at indices 0, 4,
  // 8 and 12.
  return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

Matrix4x4 Matrix4x4::inverse() const {
  Matrix4x4 r;
  Cofactors(m, r.m);
  float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
  // Only an exact zero or a non-finite determinant counts as singular. A small one is still
  // inverted: a uniform scale of 0.1 has a determinant of about 0.001 and gives a scale of 10.
  if (det == 0.0f || !std::isfinite(det)) return zero();
  float k = 1.0f / det;
  for (float& v : r.m) v *= k;
  return r;
}

// ---- transforming ---------------------------------------------------------------------------

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r = MultiplyPoint3x4(p);
  // The bottom row yields w. For a TRS matrix that row is (0, 0, 0, 1), so w is 1 and the result
  // equals MultiplyPoint3x4.
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // A point on the eye plane (w = 0) has no projection; it is returned undivided.
  return w != 0.0f ? r / w : r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      // Row of a times column of b, so b acts on a vector first and swapping the operands
      // generally changes the result.
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  return r;
}

// Leaves w undivided, so after a projection matrix the caller receives clip coordinates.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {Vector4::Dot(a.GetRow(0), v), Vector4::Dot(a.GetRow(1), v), Vector4::Dot(a.GetRow(2), v),
          Vector4::Dot(a.GetRow(3), v)};
}

// Each column is judged on its own, so small differences in separate columns do not add up.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i)
    if (a.GetColumn(i) != b.GetColumn(i)) return false;
  return true;
}

}  // namespace eng
