#pragma once
// One thing a CharacterController ran into during Move, passed to OnControllerColliderHit.
#include "engine/math/Vector3.h"

namespace eng {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

class ControllerColliderHit {
 public:
  CharacterController* controller() const { return controller_; }
  Collider* collider() const { return collider_; }
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
  const Vector3& point() const { return point_; }
  const Vector3& normal() const { return normal_; }
  // The direction and length of the whole Move call that found this hit.
  const Vector3& moveDirection() const { return moveDirection_; }
  float moveLength() const { return moveLength_; }

 private:
  friend class CharacterController;
  CharacterController* controller_ = nullptr;
  Collider* collider_ = nullptr;
  Vector3 point_;
  Vector3 normal_;
  Vector3 moveDirection_;
  float moveLength_ = 0.0f;
};

}  // namespace eng
