#pragma once
// A collider of triggerTag entering sounds at once (if isPlaySound) and runs onTriggerActions
// delayTime seconds later. Each entry waits on its own, so entries close together each run the
// list once.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class OnTriggerDelayEvent : public CollisionEventMethod {
  ENG_REFLECT(OnTriggerDelayEvent, CollisionEventMethod, FIELDS(triggerTag, delayTime, onTriggerActions));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::string triggerTag = "Untagged";
  float delayTime = 1.0f;
  eng::EventList onTriggerActions;

 private:
  eng::Routine IEDelayInvoke();
};
