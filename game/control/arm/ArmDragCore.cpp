#include "game/control/arm/ArmDragCore.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/control/ControlUtil.h"

using eng::Input;
using eng::Vector3;

bool ArmDragCore::Wired() {
  return control_util::Wired(this, TypeName(), warned_,
                             {{"rigSd", rigSd != nullptr}, {"rigEb", rigEb != nullptr}, {"rigWr", rigWr != nullptr},
                              {"rigTarget", rigTarget != nullptr}, {"transfWrist", transfWrist != nullptr},
                              {"transfHint", transfHint != nullptr}, {"newHintPos", newHintPos != nullptr},
                              {"hjSd", hjSd != nullptr}, {"hjEb", hjEb != nullptr}});
}

void ArmDragCore::Update() {
  if (!Wired()) return;
  if (Input::GetMouseButtonDown(0)) {
    OnPress();
    if (!checkInit) {
      // The first press only captures the rest pose; dragging starts on the next frame.
      checkInit = true;
      Init();
      return;
    }
  }
  if (Input::GetMouseButton(0)) {
    DragTarget();
    SetJointTargetPosition();
  } else if (Input::GetMouseButtonUp(0)) {
    OnRelease();
  }
}

void ArmDragCore::Init() {
  if (!Wired()) return;
  rigSdPos = rigSd->position();
  limitRadius = Vector3::Distance(rigWr->position(), rigSdPos) * ReachShare();
  rigTarget->SetPosition(transfWrist->position());
  initQtSd = rigSd->localRotation();
  jsSd = hjSd->spring();
  initQtEb = rigEb->localRotation();
  jsEb = hjEb->spring();
  transfHint->SetLocalPosition(newHintPos->localPosition());
}

void ArmDragCore::DragTarget() {
  if (!Wired()) return;
  const float dx = Input::GetAxis("Mouse X");
  const float dy = Input::GetAxis("Mouse Y");
  MoveTarget(dx, dy, eng::Time::deltaTime() * mouseSensitive);
  ApplyFloor();
  ApplyReach();
}

void ArmDragCore::MoveByCommonTable(float dx, float dy, float k) {
  eng::Transform& t = *rigTarget;
  switch (movementType) {
    case MovementType::HxVy: t.SetPosition(t.position() + Vector3(dx * k, dy * k, 0)); break;
    case MovementType::LHzVy: t.SetLocalPosition(t.localPosition() + Vector3(0, dy * k, dx * k)); break;
    case MovementType::Vy: t.SetPosition(t.position() + Vector3(0, dy * k, 0)); break;
    case MovementType::Hx: t.SetPosition(t.position() + Vector3(dx * k, 0, 0)); break;
    default: break;
  }
}

void ArmDragCore::ApplyFloor() {
  const int i = control_util::AxisIndex(limitAxis);
  if (i < 0 || !FloorsAxis(limitAxis)) return;
  Vector3 local = rigTarget->localPosition();
  local[i] = std::max(local[i], separatePoint);
  rigTarget->SetLocalPosition(local);
}

void ArmDragCore::ApplyReach() {
  // Out of reach, the target jumps back to the rig's hand rather than sliding along the sphere.
  if (Vector3::Distance(rigTarget->position(), rigSdPos) > limitRadius) rigTarget->SetPosition(rigWr->position());
}

void ArmDragCore::SetJointTargetPosition() {
  // Before the first press there is no rest pose to measure from, and the held springs are
  // still empty: writing them would leave both hinges limp.
  if (!checkInit || !Wired()) return;
  // Unsigned angles: which way the rig turned is the scene's choice of mSd and mEb.
  jsSd.targetPosition = LimitAngle(eng::Quaternion::Angle(rigSd->localRotation(), initQtSd)) * SignFactor(mSd);
  jsEb.targetPosition = LimitAngle(eng::Quaternion::Angle(rigEb->localRotation(), initQtEb)) * SignFactor(mEb);
  hjSd->SetSpring(jsSd);
  hjEb->SetSpring(jsEb);
}

ENG_REGISTER(ArmDragCore);
