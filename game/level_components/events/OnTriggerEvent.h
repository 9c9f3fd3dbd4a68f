#pragma once
// Every collider of triggerTag entering this trigger becomes colliderObject; the sound plays
// (if isPlaySound), then onTriggerActions runs.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class OnTriggerEvent : public CollisionEventMethod {
  ENG_REFLECT(OnTriggerEvent, CollisionEventMethod, FIELDS(triggerTag, onTriggerActions));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::string triggerTag = "Untagged";
  eng::EventList onTriggerActions;
};
