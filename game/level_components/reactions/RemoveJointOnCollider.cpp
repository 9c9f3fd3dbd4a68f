/*
 * The hit changes both sides: a collider on this object and the joint on the projectile; other
 * tags do nothing.
 */
#include "game/level_components/reactions/RemoveJointOnCollider.h"

#include "game/level_components/reactions/ContactHelpers.h"

void RemoveJointOnCollider::OnCollisionEnter(eng::Collision& collision) {
  if (!TagIs(collision.gameObject(), "Projectile")) return;
  DisableFirstCollider(*gameObject());
  DestroyFixedJoint(collision.gameObject());
}

ENG_REGISTER(RemoveJointOnCollider);
