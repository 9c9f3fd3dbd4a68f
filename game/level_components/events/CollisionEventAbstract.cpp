/*
 * Filters collisions by tag, storing each match first so that InvokeEvent, which takes no
 * argument, can read it.
 */
#include "game/level_components/events/CollisionEventAbstract.h"

void CollisionEventAbstract::OnCollisionEnter(eng::Collision& collision) {
  const eng::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(collisionTag)) return;
  collisionObject = collision;
  InvokeEvent();
}

ENG_REGISTER(CollisionEventAbstract);
