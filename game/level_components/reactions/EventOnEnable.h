#pragma once
// Runs onEnableAction each time this component is enabled (object shown or component switched on).
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class EventOnEnable : public eng::MonoBehaviour {
  ENG_REFLECT(EventOnEnable, eng::MonoBehaviour, FIELDS(onEnableAction));

 public:
  void OnEnable() override { onEnableAction.Invoke(); }

  eng::EventList onEnableAction;
};
