/*
 * On a hit with the right tag, runs the shared contact helpers on both objects and then the
 * inherited TurnOnAll.
 */
#include "game/level_components/reactions/OnColliderWithAdditionComponent.h"

#include "game/level_components/reactions/ContactHelpers.h"

void OnColliderWithAdditionComponent::OnCollisionEnter(eng::Collision& collision) {
  if (!TagIs(collision.gameObject(), collisionTag)) return;
  DisableFirstCollider(*gameObject());
  DestroyFixedJoint(collision.gameObject());
  TurnOnAll();
}

ENG_REGISTER(OnColliderWithAdditionComponent);
