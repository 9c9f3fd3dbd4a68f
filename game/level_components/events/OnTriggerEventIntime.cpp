#include "game/level_components/events/OnTriggerEventIntime.h"

#include "game/util/Yielders.h"

void OnTriggerEventIntime::OnTriggerEnter(eng::Collider& other) {
  if (!isAvailble || !AcceptTrigger(other, triggerTag)) return;
  isAvailble = false;
  onTriggerActions.Invoke();
  if (isPlaySound) PlaySound();
  // A list that switched this object off has ended the wait already: OnEnable reopens.
  if (gameObject()->activeInHierarchy()) StartCoroutine(IEReopen());
}

eng::Routine OnTriggerEventIntime::IEReopen() {
  co_await Yielders::Get(delayTime);
  isAvailble = true;
}

ENG_REGISTER(OnTriggerEventIntime);
