#pragma once
// ArmCtr as older levels name it.
#include "game/control/firstgen/ArmCtr.h"

class ArmCtrOld : public ArmCtr {
  ENG_REFLECT(ArmCtrOld, ArmCtr);
};
