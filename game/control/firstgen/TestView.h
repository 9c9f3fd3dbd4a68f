#pragma once
// Diagnostic arm: drags the target like ArmCtr but never writes the hinges; on release it logs
// the elbow angle of the rig triangle (plus one).
#include "engine/math/Vector3.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class TestView : public eng::MonoBehaviour {
  ENG_REFLECT(TestView, eng::MonoBehaviour, FIELDS(rigA, rigB, rigC, modelA, target, shoulderJoint, elbowJoint, force));

 public:
  eng::Ref<eng::Transform> rigA, rigB, rigC, modelA, target;
  eng::Ref<eng::HingeJoint> shoulderJoint, elbowJoint;
  float force = 0.1f;

  // ---- state ----
  eng::JointSpring shoulderSpring, elbowSpring;
  float initAngleCBA = 0.0f;
  eng::Vector3 initB;
  bool check = false;

  void Start() override;
  void Update() override;

 private:
  bool Wired();
  bool warned_ = false;
};
