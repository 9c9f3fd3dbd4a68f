/*
 * Start copies each hinge's spring once; each held frame then moves the wrist marker and writes
 * the copies back with new target angles. A spring changed elsewhere after Start is therefore
 * overwritten on the next held frame. On release this class writes nothing, so the last targets
 * stay.
 */
#include "game/control/firstgen/ArmMovement.h"

#include "engine/input/Input.h"
#include "game/control/firstgen/ArmMovementOld.h"
#include "game/control/ControlUtil.h"
#include "game/control/firstgen/normalActive.h"

bool ArmMovement::Wired() {
  return control_util::Wired(this, "ArmMovement", warned_,
                             {{"shoulderJoint", shoulderJoint != nullptr},
                              {"elbowJoint", elbowJoint != nullptr},
                              {"wristPos", wristPos != nullptr},
                              {"elbowPos", elbowPos != nullptr},
                              {"shoulderPos", shoulderPos != nullptr}});
}

void ArmMovement::Start() {
  if (!Wired()) return;
  shoulderSpring = shoulderJoint->spring();
  elbowSpring = elbowJoint->spring();
}

void ArmMovement::Update() {
  if (!Wired() || !eng::Input::GetMouseButton(0)) return;
  wristPos->SetPosition(wristPos->position() + eng::Vector3(eng::Input::GetAxis("Mouse X") * force,
                                                            eng::Input::GetAxis("Mouse Y") * force, 0));
  // Read after the move above, so the elbow follows this frame's wrist. A wrist one right and one
  // up of the elbow gives 45 - 180 = -135 degrees.
  elbowSpring.targetPosition = normalActive::ArcTan(wristPos->position(), elbowPos->position());
  shoulderSpring.targetPosition = normalActive::ArcTan(elbowPos->position(), shoulderPos->position());
  shoulderJoint->SetSpring(shoulderSpring);
  elbowJoint->SetSpring(elbowSpring);
}

ENG_REGISTER(ArmMovement);
ENG_REGISTER(ArmMovementOld);
