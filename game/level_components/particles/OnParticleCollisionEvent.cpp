#include "game/level_components/particles/OnParticleCollisionEvent.h"

void OnParticleCollisionEvent::InvokeEvent() {
  // Stops counting once below 0, so a long stream cannot wrap the counter.
  if (collisionTimeToInvoke >= 0) --collisionTimeToInvoke;
  if (collisionTimeToInvoke < 0) particleEvent.Invoke();
}

ENG_REGISTER(OnParticleCollisionEvent);
