/*
 * Gives scripts access to a contact report whose points may still wait in the pump. Reading a
 * contact or copying the report first pulls them in through Settle, after which source_ is null
 * and the report stands on its own.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactPump.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

Collision::Collision(const Collision& other) {
  // Settling first matters because source_ is not copied: the new report could not fetch the
  // points later.
  other.Settle();
  s_ = other.s_;
}

Collision& Collision::operator=(const Collision& other) {
  if (this == &other) return *this;
  other.Settle();
  s_ = other.s_;
  // Drops this report's own pending fetch, which would otherwise overwrite the points just copied.
  source_ = nullptr;
  return *this;
}

GameObject* Collision::gameObject() const { return s_.gameObject.Get(); }
Collider* Collision::collider() const { return s_.collider.Get(); }
Rigidbody* Collision::rigidbody() const { return s_.rigidbody.Get(); }
// The object's own transform: it lives and dies with the object, so no reference of its own.
Transform* Collision::transform() const {
  GameObject* go = s_.gameObject.Get();
  return go ? go->transform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
  ENG_ASSERT(index >= 0 && index < s_.contactCount, "Collision::GetContact index out of range; check contactCount()");
  Settle();
  return s_.contacts[static_cast<size_t>(index)];
}

void Collision::SettleFromSource() const {
  const ContactPump* pump = source_;
  // Cleared before the call, so any Settle reached during the fill returns at once instead of
  // starting it again.
  source_ = nullptr;
  pump->FillPoints(*this);
}

}  // namespace eng
