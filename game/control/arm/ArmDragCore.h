#pragma once
// What NewArmBehaviour, NewArmBehaviourYZ and CarArmBehavior share: the scene settings, the
// per-frame pointer handling, the first-press capture of the rest pose, the floor, the reach
// test and the hinge spring targets. The three are separate components (a level names one of
// them); each picks its drag table and the few rules where they differ.
//
// The arm exists twice: a rig arm posed by an IK solver towards rigTarget, and a physical arm
// whose shoulder and elbow hinges are sprung towards the rig's joint angles every dragged frame.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/arm/Axis.h"
#include "game/control/arm/DeltaAngleMultiWith.h"
#include "game/control/arm/MovementType.h"

class ArmDragCore : public eng::MonoBehaviour {
  ENG_REFLECT(ArmDragCore, eng::MonoBehaviour,
              FIELDS(mouseSensitive, limitAxis, movementType, rigSd, rigEb, rigWr, rigTarget, transfWrist, transfHint,
                     newHintPos, hjSd, hjEb, mSd, mEb, separatePoint));

 public:
  // ---- scene settings ----
  float mouseSensitive = 0.0f;  // target units per pointer-axis unit per second
  Axis limitAxis = Axis::X;
  MovementType movementType = MovementType::HxVy;
  eng::Ref<eng::Transform> rigSd, rigEb, rigWr;  // rig shoulder, elbow, wrist
  eng::Ref<eng::Transform> rigTarget;
  eng::Ref<eng::Transform> transfWrist;  // where the target starts
  eng::Ref<eng::Transform> transfHint;
  eng::Ref<eng::Transform> newHintPos;
  eng::Ref<eng::HingeJoint> hjSd, hjEb;
  DeltaAngleMultiWith mSd = DeltaAngleMultiWith::One;
  DeltaAngleMultiWith mEb = DeltaAngleMultiWith::One;
  float separatePoint = 0.4f;

  // ---- state ----
  eng::JointSpring jsSd, jsEb;
  eng::Quaternion initQtSd, initQtEb;
  eng::Vector3 rigSdPos;
  float limitRadius = 0.0f;
  bool checkInit = false;

  void Update() override;
  virtual void DragTarget();
  // Springs both hinges towards the rig's current joint angles.
  void SetJointTargetPosition();
  // The one-time capture on the first press.
  void Init();

 protected:
  // The drag table of the class; a type it does not handle leaves the target still.
  virtual void MoveTarget(float dx, float dy, float k) = 0;
  // The table NewArmBehaviour, its subclasses and CarArmBehavior share.
  void MoveByCommonTable(float dx, float dy, float k);
  virtual void OnPress() {}
  virtual void OnRelease() {}
  virtual float ReachShare() const { return 1.0f; }
  virtual bool FloorsAxis(Axis) const { return true; }
  virtual float LimitAngle(float degrees) const { return degrees; }
  virtual const char* TypeName() const = 0;

 private:
  bool Wired();
  void ApplyFloor();
  void ApplyReach();
  bool warned_ = false;
};
