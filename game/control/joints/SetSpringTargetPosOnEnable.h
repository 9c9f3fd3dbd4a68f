#pragma once
// Presets the arm's hinge spring targets once, when the component starts (not at every enable).
#include "engine/physics/HingeJoint.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SetSpringTargetPosOnEnable : public eng::MonoBehaviour {
  ENG_REFLECT(SetSpringTargetPosOnEnable, eng::MonoBehaviour,
              FIELDS(shoulder, elbow, shdlSpringTargetPos, elbowSpringTargetPos));

 public:
  eng::Ref<eng::HingeJoint> shoulder, elbow;
  float shdlSpringTargetPos = 0.0f;  // degrees
  float elbowSpringTargetPos = 0.0f;

  void Start() override;
};
