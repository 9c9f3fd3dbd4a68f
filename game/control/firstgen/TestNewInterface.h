#pragma once
// A touch reaction that switches the runner off.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/firstgen/TouchEvent.h"

class TestNewInterface : public eng::MonoBehaviour, public TouchEvent {
  ENG_REFLECT(TestNewInterface, eng::MonoBehaviour);

 public:
  void TouchAction(eng::Component* runner, eng::Collision& collision) override;
};
