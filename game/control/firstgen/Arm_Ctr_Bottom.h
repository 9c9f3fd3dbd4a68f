#pragma once
// First-generation arm reaching up from below: two targets (for two solvers) move together from
// the pointer delta while held; the hinges are left to the scene.
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class Arm_Ctr_Bottom : public eng::MonoBehaviour {
  ENG_REFLECT(Arm_Ctr_Bottom, eng::MonoBehaviour,
              FIELDS(rigA, rigB, rigC, modelA, target, target1, target2, shoulderJoint, elbowJoint, force));

 public:
  eng::Ref<eng::Transform> rigA, rigB, rigC, modelA, target, target1, target2;
  eng::Ref<eng::HingeJoint> shoulderJoint, elbowJoint;
  float force = 0.1f;

  // ---- state ----
  eng::JointSpring shoulderSpring, elbowSpring;

  void Start() override;
  void Update() override;

 private:
  bool Wired();
  bool warned_ = false;
};
