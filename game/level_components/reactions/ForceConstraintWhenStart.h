#pragma once
// A push at the start: when first enabled, rb gets an impulse of force along direction's right axis.
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ForceConstraintWhenStart : public eng::MonoBehaviour {
  ENG_REFLECT(ForceConstraintWhenStart, eng::MonoBehaviour, FIELDS(rb, direction, force));

 public:
  void OnEnable() override;

  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<eng::Transform> direction;
  float force = 0.0f;

 private:
  bool pushed_ = false;
};
