#include "game/level_components/reactions/KinematicOffOnTrigger.h"

#include "game/level_components/reactions/ContactHelpers.h"

void KinematicOffOnTrigger::InvokeEvent() {
  if (stayTime >= 0) --stayTime;  // stops at -1: endless entries cannot wrap it
  if (stayTime < 0) SetKinematic(GetComponent<eng::Rigidbody>(), false);
}

ENG_REGISTER(KinematicOffOnTrigger);
