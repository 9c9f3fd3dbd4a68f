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
class ContactPump;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
 public:
  static constexpr int kMaxContacts = 8;

  Collision() = default;
  // Copies carry the points themselves, never a tie to the step that reported them.
  Collision(const Collision& other);
  Collision& operator=(const Collision& other);

  // The other side's rigid-body object if it has one, else its collider's object.
  GameObject* gameObject() const;
  Collider* collider() const;
  Rigidbody* rigidbody() const;
  Transform* transform() const;
  // Total impulse that separated the pair this step, pushing this side away from the other.
  const Vector3& impulse() const {
    Settle();
    return s_.impulse;
  }
  // The other side's velocity minus this side's, as they met (before the step resolved it).
  const Vector3& relativeVelocity() const { return s_.relativeVelocity; }

  int contactCount() const { return s_.contactCount; }
  const ContactPoint& GetContact(int index) const;
  std::span<const ContactPoint> contacts() const {
    Settle();
    return {s_.contacts.data(), static_cast<size_t>(s_.contactCount)};
  }

 private:
  friend class ContactPump;
  // Most reports are read for their object alone: the points and the impulse are copied out
  // of the pump's buffers the first time they are asked for (or the report is copied).
  void Settle() const {
    if (source_) SettleFromSource();
  }
  void SettleFromSource() const;

  struct State {
    Ref<GameObject> gameObject;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vector3 impulse;
    Vector3 relativeVelocity;
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;
  };
  mutable State s_;
  // While set, the points still wait in the pump (records begin..end, seen from side A or B).
  mutable const ContactPump* source_ = nullptr;
  Ref<Collider> self_;
  uint32_t begin_ = 0, end_ = 0;
  bool sideA_ = true;
};

}  // namespace eng
