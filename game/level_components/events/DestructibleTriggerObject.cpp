/*
 * Passes a tagged trigger entry to BreakApart, then plays the sound; the object itself stays
 * active.
 */
#include "game/level_components/events/DestructibleTriggerObject.h"

#include "game/level_components/events/BreakApart.h"
#include "game/level_components/events/EventSound.h"

void DestructibleTriggerObject::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject()->CompareTag(colliderTag)) return;
  BreakApart(*gameObject(), fractures);
  PlayEventSound(destructionSound);
}

ENG_REGISTER(DestructibleTriggerObject);
