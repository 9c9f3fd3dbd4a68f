#pragma once
// ArmMovement as older levels name it.
#include "game/control/firstgen/ArmMovement.h"

class ArmMovementOld : public ArmMovement {
  ENG_REFLECT(ArmMovementOld, ArmMovement);
};
