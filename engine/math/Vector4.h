/*
 * Provides a four-component float vector with arithmetic, interpolation and tolerant comparison.
 * Values are passed and returned by copy, and only the compound assignments, Normalize and the
 * mutable index operator change a vector in place. Length, distance and equality all rest on
 * sqrMagnitude, so w weighs as much as x, y and z in each of them.
 */
#pragma once
// 4D vector (homogeneous points, shader parameters). == tolerates a squared distance below 1e-10.
#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace eng {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}
  // Three floats leave w at 0, the form for directions; a point needs its w of 1 given explicitly.
  constexpr Vector4(float inX, float inY, float inZ) : x(inX), y(inY), z(inZ), w(0.0f) {}
  // From a 3D vector with the given w (0 for directions, 1 for points).
  constexpr explicit Vector4(Vector3 v, float inW = 0.0f) : x(v.x), y(v.y), z(v.z), w(inW) {}
  // Drops w without dividing by it, so a homogeneous point with w other than 1 must be divided
  // first.
  constexpr Vector3 ToVector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Includes w: the point (3, 4, 0, 1) gives 26, not 25.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    float mag = magnitude();
    // The length test avoids dividing by zero. Since w is scaled too, (0, 0, 0, 2) becomes (0, 0,
    // 0, 1).
    return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
  }
  void Normalize() { *this = normalized(); }

  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 4 && "Vector4 index must be 0 to 3");
    // Where asserts are compiled out, an index outside 0 to 3 lands on w.
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4 && "Vector4 index must be 0 to 3");
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // A t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// The limit is on the squared distance, so vectors closer than about 1e-5 count as equal. A NaN
// component makes the comparison false, even against itself.
constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace eng
