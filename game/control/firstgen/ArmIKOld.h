#pragma once
// ArmIK as older levels name it.
#include "game/control/firstgen/ArmIK.h"

class ArmIKOld : public ArmIK {
  ENG_REFLECT(ArmIKOld, ArmIK);
};
