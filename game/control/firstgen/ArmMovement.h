#pragma once
// First-generation arm that drags the wrist marker itself while held (no frame-time factor) and
// springs the hinges to the planar directions elbow->wrist and shoulder->elbow.
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ArmMovement : public eng::MonoBehaviour {
  ENG_REFLECT(ArmMovement, eng::MonoBehaviour,
              FIELDS(shoulderJoint, elbowJoint, force, wristPos, elbowPos, shoulderPos));

 public:
  eng::Ref<eng::HingeJoint> shoulderJoint, elbowJoint;
  float force = 0.0f;
  eng::Ref<eng::Transform> wristPos, elbowPos, shoulderPos;

  // ---- state ----
  eng::JointSpring shoulderSpring, elbowSpring;

  void Start() override;
  void Update() override;

 private:
  bool Wired();
  bool warned_ = false;
};
