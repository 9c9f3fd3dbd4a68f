/*
 * Filters each entry through AcceptTrigger, so a refused collider neither sounds nor runs the
 * list.
 */
#include "game/level_components/events/OnTriggerEvent.h"

void OnTriggerEvent::OnTriggerEnter(eng::Collider& other) {
  if (!AcceptTrigger(other, triggerTag)) return;
  if (isPlaySound) PlaySound();
  onTriggerActions.Invoke();
}

ENG_REGISTER(OnTriggerEvent);
