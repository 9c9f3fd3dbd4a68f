/*
 * Holds a pair of floats with the arithmetic, measuring and blending that 2D code needs, all
 * inline. Operands are passed by value and results come back as new vectors; only the compound
 * operators, Set, Normalize and the mutable index change an object. Length-based functions build
 * on sqrMagnitude(), and those that divide by a length first deal with vectors too short for it.
 * Functions needing a square root or arc cosine are not constexpr.
 */
#pragma once
// 2D vector (screen and UI space). == tolerates a squared distance below 1e-10.
#include <cassert>
#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float inX, float inY) : x(inX), y(inY) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Enough for comparing lengths, and spares the square root.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero for vectors too short to have a direction.
  Vector2 normalized() const {
    float mag = magnitude();
    // The cutoff matches the tolerance of ==, whose 1e-10 is this length squared. (3, 4) gives
    // (0.6, 0.8), while (0.000006, 0) gives zero.
    return mag > 1e-5f ? Vector2(x / mag, y / mag) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY) { x = newX; y = newY; }

  constexpr float& operator[](int i) {
    // With NDEBUG defined the check is gone, and any index other than 0 selects y.
    assert(i >= 0 && i < 2 && "Vector2 index must be 0 or 1");
    return i == 0 ? x : y;
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 2 && "Vector2 index must be 0 or 1");
    return i == 0 ? x : y;
  }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  // ---- statics ------------------------------------------------------------------------------
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Moves at most maxDistanceDelta towards target and never overshoots.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 to(target.x - current.x, target.y - current.y);
    float sq = to.sqrMagnitude();
    // Squaring loses the sign, so the >= 0 test is needed: a step of -5 with the target 3 away
    // would otherwise count as arrived. The sq == 0 test protects the division below for negative
    // steps too.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From (0, 0) towards (3, 4) by 2, k is 2 / 5 = 0.4 and the result is (1.2, 1.6). A negative
    // step makes k negative and moves away.
    float k = maxDistanceDelta / std::sqrt(sq);
    return {current.x + to.x * k, current.y + to.y * k};
  }
  // Unsigned angle in degrees, 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
  }
  // Positive when to is counter-clockwise from from (x right, y up).
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, so
    // the angle is +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // A zero vector returns here, before the division, as its square never exceeds the limit's.
    // maxLength is expected to be non-negative. (6, 8) limited to 5 is scaled by 0.5 to (3, 4).
    if (sq <= maxLength * maxLength) return v;
    float k = maxLength / std::sqrt(sq);
    return {v.x * k, v.y * k};
  }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // normal must be unit length. Direction (1, -1) on normal (0, 1) has dot -1, so k = 2 and the
  // result is (1, 1).
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    float k = -2.0f * Dot(normal, direction);
    return {normal.x * k + direction.x, normal.y * k + direction.y};
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component-wise, as Scale.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// The tolerance makes equality non-transitive: x values 0, 0.000006 and 0.000012 match their
// neighbours, but the first and last differ. A vector holding NaN is unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace eng
