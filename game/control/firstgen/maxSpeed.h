#pragma once
// Caps its own rigid body's speed every physics step.
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class maxSpeed : public eng::MonoBehaviour {
  ENG_REFLECT(maxSpeed, eng::MonoBehaviour, FIELDS(maxspd));

 public:
  float maxspd = 100.0f;
  eng::Ref<eng::Rigidbody> rb;  // its own body, taken at start

  void Start() override;
  void FixedUpdate() override;
};
