/*
 * Drags an arm by moving a target with the mouse and copying the rig's joint angles into two hinge
 * springs. Start captures the springs, the reach and the floor; the first press captures the rest
 * angles. Each dragged frame then moves the target, limits it and updates the springs, in that
 * order.
 */
#include "game/control/arm/ArmController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/control/ControlUtil.h"

using eng::Input;
using eng::Vector3;

bool ArmController::Wired() {
  return control_util::Wired(this, "ArmController", warned_,
                             {{"rigA", rigA != nullptr}, {"rigB", rigB != nullptr}, {"rigC", rigC != nullptr},
                              {"target", target != nullptr}, {"modelA", modelA != nullptr}, {"hint", hint != nullptr},
                              {"shoulderJoint", shoulderJoint != nullptr}, {"elbowJoint", elbowJoint != nullptr}});
}

void ArmController::Start() {
  if (!Wired()) return;
  shoulderSpring = shoulderJoint->spring();
  elbowSpring = elbowJoint->spring();
  // A snapshot in world space: the reach stays centred here even if the shoulder moves later.
  rigCPos = rigC->position();
  limitRadius = Vector3::Distance(rigA->position(), rigC->position());
  // A reach of 2 raises the hint's floor by 0.06 on each axis.
  bonusLimitRange = 0.03f * limitRadius;
  hintLocalPos = hint->localPosition() + Vector3(bonusLimitRange, bonusLimitRange, bonusLimitRange);
}

void ArmController::Update() {
  if (!Wired()) return;
  // Exactly one per frame: the press frame itself never drags.
  if (Input::GetMouseButtonDown(0))
    MouseDownAction();
  else if (Input::GetMouseButton(0))
    MouseDragAction();
  else if (Input::GetMouseButtonUp(0))
    MousUpAction();
}

void ArmController::MouseDownAction() {
  mouseDownCheck = true;
  // Later presses keep the first rest angles, so spring targets are measured from one pose
  // throughout.
  if (initCheck) return;
  initCheck = true;
  target->SetPosition(modelA->position());
  rigBInitRotation = GetAngleBelongAxis(*rigB, elbowRotAxis);
  rigCInitRotation = GetAngleBelongAxis(*rigC, shoulderRotAxis);
}

void ArmController::MouseDragAction() {
  // Ignores a button already held when no press was seen here, since the rest angles may not exist
  // yet.
  if (!mouseDownCheck) return;
  MoveTarget();
  LimitTargetPosition();
  SetSpringTargetPosition();
}

void ArmController::MousUpAction() {
  mouseDownCheck = false;
  target->SetPosition(rigA->position());
}

void ArmController::GetMouseXY() {
  horizontal = Input::GetAxis("Mouse X") * movementSpeed;
  vertical = Input::GetAxis("Mouse Y") * movementSpeed;
}

void ArmController::MoveTarget() {
  GetMouseXY();
  eng::Transform& t = *target;
  switch (currentMovementType) {
    // This type moves in world space; the two below move in the parent's space, and H_xV_y
    // reverses both directions.
    case MovementType::HxVy: t.SetPosition(t.position() + Vector3(horizontal, vertical, 0)); break;
    case MovementType::HxVz: t.SetLocalPosition(t.localPosition() + Vector3(horizontal, 0, vertical)); break;
    case MovementType::H_xV_y: t.SetLocalPosition(t.localPosition() - Vector3(horizontal, 0, vertical)); break;
    default: break;
  }
}

void ArmController::LimitTargetPosition() {
  if (int i = control_util::AxisIndex(compareMoveLimitAxis); i >= 0) {
    Vector3 local = target->localPosition();
    // Only a lower bound: with a floor of 0.4, 0.1 becomes 0.4 and 0.9 stays.
    local[i] = std::max(local[i], hintLocalPos[i]);
    target->SetLocalPosition(local);
  }
  // Runs after the floor, so a target sent back to the hand is not floored again this frame.
  if (Vector3::Distance(target->position(), rigCPos) >= limitRadius) target->SetPosition(rigA->position());
}

// With a rest reading of 30, a current one of 75 and a direction of -1, the spring target is -45
// degrees. The held springs are written back whole, which keeps the other settings read in Start.
void ArmController::SetSpringTargetPosition() {
  // Raw differences of 0-360 readings, as the rig reports them; no wrap to +-180.
  elbowSpring.targetPosition = (GetAngleBelongAxis(*rigB, elbowRotAxis) - rigBInitRotation) * elbowDir;
  elbowJoint->SetSpring(elbowSpring);
  shoulderSpring.targetPosition = (GetAngleBelongAxis(*rigC, shoulderRotAxis) - rigCInitRotation) * shoulderDir;
  shoulderJoint->SetSpring(shoulderSpring);
}

float ArmController::GetAngleBelongAxis(const eng::Transform& t, Axis axis) const {
  const int i = control_util::AxisIndex(axis);
  // An axis outside the enumeration reads 0 at rest and later, so its spring target stays 0.
  return i < 0 ? 0.0f : t.localEulerAngles()[i];
}

ENG_REGISTER(ArmController);
