#pragma once
// A ray-cast result. The pointers are valid this frame; keep Ref<T> to hold on to them longer.
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  // The hit collider's rigid body, if it has one.
  Rigidbody* rigidbody = nullptr;
  // The rigid body's transform if there is one, else the collider's.
  Transform* transform = nullptr;
};

}  // namespace eng
