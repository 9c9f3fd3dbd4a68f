/*
 * Update moves the dragged body's transform while the button is down, and Release brings
 * everything back to the model's wrist. The speed cap runs apart from this, in the physics step,
 * and needs only target to be set.
 */
#include "game/control/firstgen/ArmSpringJoint.h"

#include "engine/input/Input.h"
#include "game/control/firstgen/ArmSpringJointOld.h"
#include "game/control/ControlUtil.h"

bool ArmSpringJoint::Wired() {
  return control_util::Wired(this, "ArmSpringJoint", warned_,
                             {{"targetRig", targetRig != nullptr}, {"modelWrist", modelWrist != nullptr},
                              {"springT", springT != nullptr}, {"temp", temp != nullptr},
                              {"targetSpring", targetSpring != nullptr}});
}

void ArmSpringJoint::Start() {
  if (!Wired()) return;
  targetRig->SetPosition(modelWrist->position());
  // Replaces whatever the level set in targetTrans, so the drag moves the very body the spring is
  // tied to.
  targetTrans = targetSpring->transform();
  targetTrans->SetPosition(modelWrist->position());
}

void ArmSpringJoint::Update() {
  if (!Wired() || !targetTrans) return;
  if (eng::Input::GetMouseButton(0)) {
    targetTrans->SetPosition(targetTrans->position() + eng::Vector3(eng::Input::GetAxis("Mouse X") * force,
                                                                    eng::Input::GetAxis("Mouse Y") * force, 0));
  } else if (eng::Input::GetMouseButtonUp(0)) {
    Release();
  }
}

void ArmSpringJoint::Release() {
  const eng::Vector3 wrist = modelWrist->position();
  temp->transform()->SetPosition(wrist);
  // Swapped before the dragged body moves: the spring is then tied to a body already on the wrist
  // and doesn't feel the jump.
  springT->SetConnectedBody(temp.Get());
  targetTrans->SetPosition(wrist);
  targetRig->SetPosition(wrist);
  springT->SetConnectedBody(targetSpring.Get());
}

void ArmSpringJoint::FixedUpdate() {
  // Only the length is cut: with maxspeed 5, (6, 8, 0) becomes (3, 4, 0).
  if (target) target->SetVelocity(eng::Vector3::ClampMagnitude(target->velocity(), maxspeed));
}

ENG_REGISTER(ArmSpringJoint);
ENG_REGISTER(ArmSpringJointOld);
