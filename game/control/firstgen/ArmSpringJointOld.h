#pragma once
// ArmSpringJoint as older levels name it.
#include "game/control/firstgen/ArmSpringJoint.h"

class ArmSpringJointOld : public ArmSpringJoint {
  ENG_REFLECT(ArmSpringJointOld, ArmSpringJoint);
};
