#pragma once
// First-generation spring arm: the pointer moves the target directly (no frame-time factor) and
// the hinge springs follow angles of the rig's shoulder-elbow-hand triangle, measured from the
// first held frame. A is the hand end of the rig, B the elbow, C the shoulder.
#include "engine/math/Vector3.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/firstgen/ArmType.h"

class ArmCtr : public eng::MonoBehaviour {
  ENG_REFLECT(ArmCtr, eng::MonoBehaviour,
              FIELDS(rigA, rigB, rigC, target, modelA, shoulderJoint, elbowJoint, force, shoulderDir, elbowDir,
                     armType));

 public:
  eng::Ref<eng::Transform> rigA, rigB, rigC, target, modelA;
  eng::Ref<eng::HingeJoint> shoulderJoint, elbowJoint;
  float force = 0.1f;
  float shoulderDir = 0.0f;
  float elbowDir = 0.0f;
  ArmType armType = ArmType::CompareX;

  // ---- state ----
  eng::JointSpring shoulderSpring, elbowSpring;
  float initAngle = 0.0f;  // degrees at the elbow on the first held frame
  eng::Vector3 initPointB;
  bool check = false;

  void Start() override;
  void Update() override;

 private:
  void UpdateSprings();
  bool Wired();
  bool warned_ = false;
};
