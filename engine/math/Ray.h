#pragma once
// Half-line from origin along a unit direction.
#include "engine/math/Vector3.h"

namespace eng {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  // direction is normalised here; a zero direction stays zero.
  Ray(Vector3 inOrigin, Vector3 inDirection) : origin(inOrigin), direction(inDirection.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
