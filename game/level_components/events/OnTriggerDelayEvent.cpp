/*
 * Splits an accepted entry in two: the sound plays within the trigger callback, while a coroutine
 * runs the list later. No flag links the waits, so a new entry neither cancels nor extends an
 * earlier one.
 */
#include "game/level_components/events/OnTriggerDelayEvent.h"

#include "game/util/Yielders.h"

void OnTriggerDelayEvent::OnTriggerEnter(eng::Collider& other) {
  if (!AcceptTrigger(other, triggerTag)) return;
  if (isPlaySound) PlaySound();
  StartCoroutine(IEDelayInvoke());
}

eng::Routine OnTriggerDelayEvent::IEDelayInvoke() {
  co_await Yielders::Get(delayTime);
  onTriggerActions.Invoke();
}

ENG_REGISTER(OnTriggerDelayEvent);
