/*
 * Runs the list for each accepted entry, then feeds the speed of rb, not of the entering collider,
 * into the bar. The list and sound do not depend on the bar's setup, which is checked only in
 * FillBar.
 */
#include "game/level_components/events/OnTriggerImageFillByForce.h"

#include "engine/runtime/Debug.h"

void OnTriggerImageFillByForce::OnTriggerEnter(eng::Collider& other) {
  if (!AcceptTrigger(other, triggerTag)) return;
  onTriggerActions.Invoke();
  if (isPlaySound) PlaySound();
  FillBar();
}

void OnTriggerImageFillByForce::FillBar() {
  const eng::Rigidbody* body = rb.Get();
  UISimpleEvent* bar = uievent.Get();
  // Also keeps the division below from meeting a zero maxForce.
  if (!body || !bar || maxForce <= 0.0f) {
    eng::Debug::LogWarning("EVENTS: " + gameObject()->name() +
                           ".OnTriggerImageFillByForce needs rb, uievent and a maxForce above 0");
    return;
  }
  // With maxForce 10, a speed of 5 asks for half a bar.
  bar->IncImageFillValue(body->velocity().magnitude() / maxForce);
  // check latches the success, so later hits on a full bar do not count again.
  if (bar->GetImageFillAmount() >= 1.0f && !check) {
    check = true;
    IncGameWinCondition();
  }
}

ENG_REGISTER(OnTriggerImageFillByForce);
