#pragma once
// Sticks to the hand: the first collider of triggerTag entering this trigger gets this object
// welded to its body with a new fixed joint. Once only.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class NewJointWhenTrigger : public eng::MonoBehaviour {
  ENG_REFLECT(NewJointWhenTrigger, eng::MonoBehaviour, FIELDS(triggerTag, check));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::string triggerTag = "Hand";
  bool check = false;
};
