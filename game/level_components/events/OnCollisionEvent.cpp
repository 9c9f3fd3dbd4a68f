/*
 * Filters each contact through AcceptCollision, so a refused one neither runs the list nor sounds.
 */
#include "game/level_components/events/OnCollisionEvent.h"

void OnCollisionEvent::OnCollisionEnter(eng::Collision& collision) {
  if (!AcceptCollision(collision, collisionTag)) return;
  onCollisionActions.Invoke();
  if (isPlaySound) PlaySound();
}

ENG_REGISTER(OnCollisionEvent);
