/*
 * Converts between angles and directions, replaces single components and compares rotations, with
 * results that depend on the arguments alone.
 */
#include "game/util/VectorUlti.h"

#include <cmath>

#include "engine/math/Mathf.h"

eng::Vector3 VectorUlti::GetVectorFromAngle(float angle) {
  float radians = angle * eng::Mathf::Deg2Rad;
  return {std::cos(radians), 0.0f, std::sin(radians)};
}

float VectorUlti::GetAngleFromVector(eng::Vector3 dir) {
  eng::Vector3 unit = dir.normalized();
  float angle = std::atan2(unit.z, unit.x) * eng::Mathf::Rad2Deg;
  // atan2 covers -180 to 180, so the negative half is shifted up: (0, 0, -1) gives -90, which
  // becomes 270.
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;  // -tiny + 360 rounds up to 360 in float
}

eng::Vector3 VectorUlti::Set(eng::Vector3 vector3, std::optional<float> x, std::optional<float> y,
                             std::optional<float> z) {
  return {x.value_or(vector3.x), y.value_or(vector3.y), z.value_or(vector3.z)};
}

eng::Vector2 VectorUlti::Set(eng::Vector2 vector2, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(vector2.x), y.value_or(vector2.y)};
}

bool VectorUlti::Approximately(eng::Quaternion quatA, eng::Quaternion value, float acceptableRange) {
  // For unit quaternions |dot| is the cosine of half the angle between them, so a range of 0.01
  // accepts about 16 degrees.
  return 1.0f - std::fabs(eng::Quaternion::Dot(quatA, value)) < acceptableRange;
}
