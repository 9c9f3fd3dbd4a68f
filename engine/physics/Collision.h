#pragma once
// What a contact report tells one side about the other. A plain value: scripts may keep it
// (the references read as null once their objects are destroyed).
#include <array>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"
#include "engine/runtime/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
 public:
  static constexpr int kMaxContacts = 8;

  // The other side's rigid-body object if it has one, else its collider's object.
  GameObject* gameObject() const;
  Collider* collider() const;
  Rigidbody* rigidbody() const;
  Transform* transform() const;
  // Total impulse that separated the pair this step, pushing this side away from the other.
  const Vector3& impulse() const { return impulse_; }
  // The other side's velocity minus this side's, as they met (before the step resolved it).
  const Vector3& relativeVelocity() const { return relativeVelocity_; }

  int contactCount() const { return contactCount_; }
  const ContactPoint& GetContact(int index) const;
  std::span<const ContactPoint> contacts() const { return {contacts_.data(), static_cast<size_t>(contactCount_)}; }

 private:
  friend class ContactPump;
  Ref<GameObject> gameObject_;
  Ref<Collider> collider_;
  Ref<Rigidbody> rigidbody_;
  Ref<Transform> transform_;
  Vector3 impulse_;
  Vector3 relativeVelocity_;
  std::array<ContactPoint, kMaxContacts> contacts_{};
  int contactCount_ = 0;
};

}  // namespace eng
