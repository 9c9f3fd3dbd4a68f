#pragma once
// maxSpeed as older levels name it.
#include "game/control/firstgen/maxSpeed.h"

class maxSpeedOld : public maxSpeed {
  ENG_REFLECT(maxSpeedOld, maxSpeed);
};
