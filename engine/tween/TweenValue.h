#pragma once
// The value a tween moves, stored as four floats whatever its type, so every tween of every
// type sits in the same pooled record and the per-frame blend is one small loop.
#include <cstdint>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

enum class TweenValueKind : uint8_t {
  None,        // no value: a delayed call or a timer
  Float,
  Int,         // blended as a float, rounded (halves to even) when written
  Vector2,
  Vector3,
  Vector4,
  Color,
  Quaternion,  // spherical blend between two rotations
  Euler,       // Euler angles blended per axis, written as a rotation
  WorldAxisAdd,  // start rotation plus an Euler turn about the world axes
  LocalAxisAdd,  // start rotation plus an Euler turn about the object's axes
  Punch,       // a list of points with their own durations, each segment eased
  Path,        // waypoints travelled at constant speed, eased over the whole path
};

struct TweenValue {
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

  static TweenValue From(float f) { return {{f, 0.0f, 0.0f, 0.0f}}; }
  static TweenValue From(int i) { return {{static_cast<float>(i), 0.0f, 0.0f, 0.0f}}; }
  static TweenValue From(Vector2 p) { return {{p.x, p.y, 0.0f, 0.0f}}; }
  static TweenValue From(Vector3 p) { return {{p.x, p.y, p.z, 0.0f}}; }
  static TweenValue From(Vector4 p) { return {{p.x, p.y, p.z, p.w}}; }
  static TweenValue From(Color c) { return {{c.r, c.g, c.b, c.a}}; }
  static TweenValue From(Quaternion q) { return {{q.x, q.y, q.z, q.w}}; }

  float AsFloat() const { return v[0]; }
  int AsInt() const { return Mathf::RoundToInt(v[0]); }
  Vector2 AsVector2() const { return {v[0], v[1]}; }
  Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
  Vector4 AsVector4() const { return {v[0], v[1], v[2], v[3]}; }
  Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
  Quaternion AsQuaternion() const { return {v[0], v[1], v[2], v[3]}; }

  template <typename T> T As() const {
    if constexpr (std::is_same_v<T, float>) return AsFloat();
    else if constexpr (std::is_same_v<T, int>) return AsInt();
    else if constexpr (std::is_same_v<T, Vector2>) return AsVector2();
    else if constexpr (std::is_same_v<T, Vector3>) return AsVector3();
    else if constexpr (std::is_same_v<T, Vector4>) return AsVector4();
    else if constexpr (std::is_same_v<T, Color>) return AsColor();
    else return AsQuaternion();
  }
};

// The kind a value type tweens as; value tweens of other types do not compile.
template <typename T> struct TweenValueKindOf;
template <> struct TweenValueKindOf<float> { static constexpr TweenValueKind kind = TweenValueKind::Float; };
template <> struct TweenValueKindOf<int> { static constexpr TweenValueKind kind = TweenValueKind::Int; };
template <> struct TweenValueKindOf<Vector2> { static constexpr TweenValueKind kind = TweenValueKind::Vector2; };
template <> struct TweenValueKindOf<Vector3> { static constexpr TweenValueKind kind = TweenValueKind::Vector3; };
template <> struct TweenValueKindOf<Vector4> { static constexpr TweenValueKind kind = TweenValueKind::Vector4; };
template <> struct TweenValueKindOf<Color> { static constexpr TweenValueKind kind = TweenValueKind::Color; };
template <> struct TweenValueKindOf<Quaternion> { static constexpr TweenValueKind kind = TweenValueKind::Quaternion; };

}  // namespace eng
