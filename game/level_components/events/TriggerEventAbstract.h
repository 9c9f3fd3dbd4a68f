#pragma once
// Base of level components that react to a collider of triggerTag entering their trigger: the
// collider is kept in colliderObject, then InvokeEvent() runs.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class TriggerEventAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(TriggerEventAbstract, eng::MonoBehaviour, FIELDS(triggerTag));

 public:
  void OnTriggerEnter(eng::Collider& other) override;
  virtual void InvokeEvent() = 0;

  std::string triggerTag = "Untagged";
  eng::Ref<eng::Collider> colliderObject;
};
