#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace eng {

GameObject* Collision::gameObject() const { return gameObject_.Get(); }
Collider* Collision::collider() const { return collider_.Get(); }
Rigidbody* Collision::rigidbody() const { return rigidbody_.Get(); }
Transform* Collision::transform() const { return transform_.Get(); }

const ContactPoint& Collision::GetContact(int index) const {
  ENG_ASSERT(index >= 0 && index < contactCount_, "Collision::GetContact index out of range; check contactCount()");
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace eng
