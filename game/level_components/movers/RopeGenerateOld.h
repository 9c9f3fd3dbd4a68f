#pragma once
// The first-generation name of RopeGenerate, kept for the level files that use it.
#include "game/level_components/movers/RopeGenerate.h"

class RopeGenerateOld : public RopeGenerate {
  ENG_REFLECT(RopeGenerateOld, RopeGenerate);
};
