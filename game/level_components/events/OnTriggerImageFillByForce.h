#pragma once
// A punching bag: every collider of triggerTag entering runs onTriggerActions (then the sound,
// if isPlaySound) and fills the bar by rb's speed / maxForce. The first entry that finds the
// bar already showing full counts one success: the hit that fills it only starts the bar moving.
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/level_components/events/CollisionEventMethod.h"
#include "game/ui/UISimpleEvent.h"

class OnTriggerImageFillByForce : public CollisionEventMethod {
  ENG_REFLECT(OnTriggerImageFillByForce, CollisionEventMethod,
              FIELDS(triggerTag, onTriggerActions, rb, uievent, maxForce, check));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::string triggerTag = "Untagged";
  eng::EventList onTriggerActions;
  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<UISimpleEvent> uievent;
  float maxForce = 10.0f;
  bool check = false;

 private:
  void FillBar();
};
