#pragma once
// The first-generation arm drag behaviour. The pointer moves the target with no frame-time
// factor; the hinge spring targets follow one Euler angle of each rig bone measured from the
// first press; releasing sends the target back to the rig's hand.
// A is the hand end of the rig, B the elbow, C the shoulder.
#include "engine/math/Vector3.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/JointSpring.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/arm/Axis.h"
#include "game/control/arm/MovementType.h"

class ArmController : public eng::MonoBehaviour {
  ENG_REFLECT(ArmController, eng::MonoBehaviour,
              FIELDS(rigA, rigB, rigC, target, modelA, hint, shoulderJoint, elbowJoint, movementSpeed,
                     currentMovementType, shoulderRotAxis, elbowRotAxis, compareMoveLimitAxis, shoulderDir, elbowDir));

 public:
  eng::Ref<eng::Transform> rigA, rigB, rigC;
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> modelA;  // where the target starts
  eng::Ref<eng::Transform> hint;
  eng::Ref<eng::HingeJoint> shoulderJoint, elbowJoint;
  float movementSpeed = 0.0f;
  MovementType currentMovementType = MovementType::HxVy;
  Axis shoulderRotAxis = Axis::X;
  Axis elbowRotAxis = Axis::X;
  Axis compareMoveLimitAxis = Axis::X;
  float shoulderDir = 0.0f;
  float elbowDir = 0.0f;

  // ---- state ----
  float horizontal = 0.0f, vertical = 0.0f;
  eng::JointSpring shoulderSpring, elbowSpring;
  float rigBInitRotation = 0.0f, rigCInitRotation = 0.0f;  // degrees
  bool mouseDownCheck = false;
  bool initCheck = false;
  eng::Vector3 hintLocalPos, rigCPos;
  float limitRadius = 0.0f, bonusLimitRange = 0.0f;

  void Start() override;
  void Update() override;

  void MouseDownAction();
  void MouseDragAction();
  void MousUpAction();
  void GetMouseXY();
  void MoveTarget();
  void LimitTargetPosition();
  void SetSpringTargetPosition();
  // The local Euler angle (degrees, 0 to 360) of t about the axis; 0 for a value outside it.
  float GetAngleBelongAxis(const eng::Transform& t, Axis axis) const;

 private:
  bool Wired();
  bool warned_ = false;
};
