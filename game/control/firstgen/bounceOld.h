#pragma once
// bounce as older levels name it.
#include "game/control/firstgen/bounce.h"

class bounceOld : public bounce {
  ENG_REFLECT(bounceOld, bounce);
};
