#pragma once
// Rotation as a unit quaternion in our left-handed space. A default Quaternion is the identity.
//
// Euler angles (degrees) apply z first, then x, then y: Euler(x, y, z) == AngleAxis(y, up) *
// AngleAxis(x, right) * AngleAxis(z, forward). eulerAngles() reads each angle back in [0, 360).
// A positive angle turns clockwise as seen from the axis' tip (left-handed): Euler(0, 90, 0) *
// forward == right, Euler(90, 0, 0) * forward == down, Euler(0, 0, 90) * right == up.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // ---- construction -------------------------------------------------------------------------
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Rotation of angleDeg about axis (need not be unit length; a zero axis gives the identity).
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  // Rotation whose forward is `forward` and whose up leans towards `upwards`. A zero forward
  // gives the identity; an upwards parallel to forward gives the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // Shortest rotation turning direction from onto direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose local x, y, z axes are the given orthonormal, left-handed basis vectors.
  static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

  // ---- read-back ----------------------------------------------------------------------------
  // Euler angles in degrees, each in [0, 360); at the poles (x = 90 or 270) z reads 0.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
  // Angle in degrees in [0, 360] and a unit axis; the identity gives 0 and (1, 0, 0).
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

  // ---- algebra ------------------------------------------------------------------------------
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Conjugate over squared norm, so it also undoes non-unit quaternions; zero gives identity.
  static Quaternion Inverse(Quaternion q);
  // Unit length; a (near) zero quaternion becomes the identity.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Angle in degrees between two rotations: d = |dot|; 0 if d > 1 - 1e-6, else 2 acos(min(d, 1)).
  static float Angle(Quaternion a, Quaternion b);

  // ---- interpolation (always along the shorter arc) -----------------------------------------
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Normalised linear blend: cheaper than Slerp, not constant speed.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Turns from towards to by at most maxDegreesDelta, never overshooting (negative moves away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(w); }
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates point or direction v by q (q is assumed unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  // v + 2w(u x v) + 2u x (u x v), with u the vector part.
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}
// Same rotation test as the engines game code was written against: dot > 1 - 1e-6 (so q and -q,
// which rotate alike, compare unequal).
constexpr bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }
constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

}  // namespace eng
