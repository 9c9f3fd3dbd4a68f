/*
 * An accepted event grows the listed transforms and starts a cooldown, during which scaleCheck is
 * false and InvokeEvent returns at once. resting_ tells that false from one set in level data.
 */
#include "game/level_components/reactions/ScaleObjectOnTrigger.h"

#include "game/level_components/events/EventSound.h"
#include "game/level_components/events/LevelOutcome.h"
#include "game/util/Yielders.h"

// Deactivation ends a rest early; the trigger is ready again when it comes back.
void ScaleObjectOnTrigger::OnEnable() {
  // Without a cooldown under way scaleCheck is left alone, so a trigger saved as switched off
  // stays off when enabled.
  if (!resting_) return;
  resting_ = false;
  scaleCheck = true;
}

void ScaleObjectOnTrigger::InvokeEvent() {
  if (!scaleCheck) return;
  PlayEventSound(soundName);
  additionEvent.Invoke();
  for (const eng::Ref<eng::Transform>& r : scaleTransf)
    if (eng::Transform* t = r.Get()) t->SetLocalScale(t->localScale() + scaleAmout);
  CountSuccess(*gameObject(), "REACTIONS");
  StartCoroutine(IECooldown());
}

eng::Routine ScaleObjectOnTrigger::IECooldown() {
  scaleCheck = false;
  resting_ = true;
  co_await Yielders::Get(timeDelayPerScale);
  resting_ = false;
  scaleCheck = true;
}

ENG_REGISTER(ScaleObjectOnTrigger);
