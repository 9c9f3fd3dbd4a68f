/*
 * Forwards each new contact to the inherited FireCounted with this component's tag, count and
 * list.
 */
#include "game/level_components/events/OnCollisionEventCheckTime.h"

void OnCollisionEventCheckTime::OnCollisionEnter(eng::Collision& collision) {
  FireCounted(collision, collisionTag, checkTime, onCollisionActions);
}

ENG_REGISTER(OnCollisionEventCheckTime);
