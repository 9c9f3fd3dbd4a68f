/*
 * Forwards each ended contact to the inherited FireCounted with this component's own tag, count
 * and list.
 */
#include "game/level_components/events/ExitCollisionEvent.h"

void ExitCollisionEvent::OnCollisionExit(eng::Collision& collision) {
  FireCounted(collision, collisionTag, checkTime, exitCollisionActions);
}

ENG_REGISTER(ExitCollisionEvent);
