#pragma once
// Arm_Ctr_Bottom as older levels name it.
#include "game/control/firstgen/Arm_Ctr_Bottom.h"

class Arm_Ctr_BottomOld : public Arm_Ctr_Bottom {
  ENG_REFLECT(Arm_Ctr_BottomOld, Arm_Ctr_Bottom);
};
