#pragma once
// Vector shortcuts for the horizontal (x, z) plane and partial edits. Angles in degrees,
// measured from +x towards +z.
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class VectorUlti {
 public:
  // (cos a, 0, sin a).
  static eng::Vector3 GetVectorFromAngle(float angle);
  // atan2(z, x) of the normalised vector, in [0, 360); 0 for a zero vector.
  static float GetAngleFromVector(eng::Vector3 dir);

  // The vector with each given component replaced.
  static eng::Vector3 Set(eng::Vector3 vector3, std::optional<float> x = std::nullopt,
                          std::optional<float> y = std::nullopt,
                          std::optional<float> z = std::nullopt);
  static eng::Vector2 Set(eng::Vector2 vector2, std::optional<float> x = std::nullopt,
                          std::optional<float> y = std::nullopt);

  static eng::Vector3 Move(eng::Vector3 vector3, eng::Vector3 direction) { return vector3 + direction; }

  // (x, z) of a 3D vector; (x, 0, y) of a 2D one.
  static eng::Vector2 ToVectorXZ(eng::Vector3 vector3) { return {vector3.x, vector3.z}; }
  static eng::Vector3 ToVectorXZ(eng::Vector2 vector2) { return {vector2.x, 0.0f, vector2.y}; }

  // True when 1 - |dot| is below acceptableRange (q and -q count as the same rotation).
  static bool Approximately(eng::Quaternion quatA, eng::Quaternion value, float acceptableRange);
};
