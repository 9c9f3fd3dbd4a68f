/*
 * Both methods share one piece of state, the target transform's own position: held frames add to
 * it, while start and release overwrite it with the wrist marker's.
 */
#include "game/control/firstgen/ArmIK.h"

#include "engine/input/Input.h"
#include "game/control/firstgen/ArmIKOld.h"
#include "game/control/ControlUtil.h"

bool ArmIK::Wired() {
  return control_util::Wired(this, "ArmIK", warned_,
                             {{"targetTrans", targetTrans != nullptr}, {"wristPos", wristPos != nullptr}});
}

void ArmIK::Start() {
  if (Wired()) targetTrans->SetPosition(wristPos->position());
}

void ArmIK::Update() {
  if (!Wired()) return;
  if (eng::Input::GetMouseButton(0)) {
    // Adding to the current position keeps the drag relative, so a press far from the target
    // doesn't make it jump to the pointer.
    targetTrans->SetPosition(targetTrans->position() + eng::Vector3(eng::Input::GetAxis("Mouse X") * force,
                                                                    eng::Input::GetAxis("Mouse Y") * force, 0));
  } else if (eng::Input::GetMouseButtonUp(0)) {
    targetTrans->SetPosition(wristPos->position());
  }
}

ENG_REGISTER(ArmIK);
ENG_REGISTER(ArmIKOld);
