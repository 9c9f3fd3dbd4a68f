#pragma once
// 4x4 float matrix, column-major: element (row, col) is m[col * 4 + row], so the array uploads
// straight to OpenGL. Vectors are columns: M * v, and A * B applies B first.
//
// Projection matrices: Perspective and Ortho build the usual OpenGL clip-space matrices (as
// gluPerspective / glOrtho do): they expect camera space that is right-handed and looks down -z,
// and map near..far to clip z -1..1. Our world is left-handed with the camera looking down +z, so
// the renderer's view matrix is Scale(1, 1, -1) * camera.worldToLocal; nothing else flips z.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

struct Matrix4x4 {
  float m[16] = {0.0f};

  static constexpr Matrix4x4 zero() { return Matrix4x4{}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

  // ---- construction -------------------------------------------------------------------------
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }
  // OpenGL clip-space projections (see the note at the top of this file).
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Object-to-world matrix of something at from whose +z faces to (not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  // ---- queries ------------------------------------------------------------------------------
  Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
  Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
  void SetColumn(int i, Vector4 v) { m[i * 4] = v.x; m[i * 4 + 1] = v.y; m[i * 4 + 2] = v.z; m[i * 4 + 3] = v.w; }
  void SetRow(int i, Vector4 v) { m[i] = v.x; m[4 + i] = v.y; m[8 + i] = v.z; m[12 + i] = v.w; }
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Rotation part with scale divided out (assumes a TRS-like matrix).
  Quaternion rotation() const;
  // Lengths of the basis columns; x is negative when the matrix mirrors.
  Vector3 lossyScale() const;
  bool isIdentity() const;

  float determinant() const;
  // Zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // ---- transforming -------------------------------------------------------------------------
  // Full transform with the projective divide (use for projection matrices).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform: ignores the bottom row (fast path for TRS matrices).
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
            m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Column by column with Vector4's tolerance.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace eng
