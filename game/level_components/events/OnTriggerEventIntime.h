#pragma once
// As OnTriggerEvent (the sound after the list), but after it fires it ignores every entry, of
// any object, for delayTime seconds.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class OnTriggerEventIntime : public CollisionEventMethod {
  ENG_REFLECT(OnTriggerEventIntime, CollisionEventMethod, FIELDS(triggerTag, delayTime, onTriggerActions));

 public:
  // Deactivation ends the closing wait, so the trigger opens again when it comes back.
  void OnEnable() override { isAvailble = true; }
  void OnTriggerEnter(eng::Collider& other) override;

  std::string triggerTag = "Untagged";
  float delayTime = 1.0f;
  eng::EventList onTriggerActions;
  bool isAvailble = true;

 private:
  eng::Routine IEReopen();
};
