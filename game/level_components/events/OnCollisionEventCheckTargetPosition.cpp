/*
 * Tests the hinge's spring target on each tagged contact until one passes; a missing hinge counts
 * as not passed and leaves the check open.
 */
#include "game/level_components/events/OnCollisionEventCheckTargetPosition.h"

void OnCollisionEventCheckTargetPosition::OnCollisionEnter(eng::Collision& collision) {
  if (invokeCheck || !HasTag(collision.gameObject(), collisionTag)) return;
  const eng::HingeJoint* hinge = hjCheck.Get();
  if (!hinge || hinge->spring().targetPosition >= targetPositionToInvokeEvent) return;
  // Set before the list runs, so a collision caused by its actions cannot fire it again.
  invokeCheck = true;
  onCollisionActions.Invoke();
}

ENG_REGISTER(OnCollisionEventCheckTargetPosition);
