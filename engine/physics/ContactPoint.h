#pragma once
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"

namespace eng {

class Collider;

// One point of a contact, seen from the object receiving the report: the normal points from
// the other collider towards this one.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0.0f;  // negative while the shapes overlap
  float impulse = 0.0f;     // along the normal, this step
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace eng
