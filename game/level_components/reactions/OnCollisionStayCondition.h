#pragma once
// Placed in level files beside stay checks; its contact-stay handler does nothing.
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class OnCollisionStayCondition : public eng::MonoBehaviour {
  ENG_REFLECT(OnCollisionStayCondition, eng::MonoBehaviour);

 public:
  void OnCollisionStay(eng::Collision&) override {}
};
