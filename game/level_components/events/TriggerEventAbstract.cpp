/*
 * Keeps the tagged collider before calling InvokeEvent, so a subclass can already read
 * colliderObject there.
 */
#include "game/level_components/events/TriggerEventAbstract.h"

void TriggerEventAbstract::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject()->CompareTag(triggerTag)) return;
  colliderObject = &other;
  InvokeEvent();
}

ENG_REGISTER(TriggerEventAbstract);
