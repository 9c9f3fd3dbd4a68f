#pragma once
// The first-generation name of FloatTarget, kept for the level files that use it.
#include "game/level_components/movers/FloatTarget.h"

class FloatTargetOld : public FloatTarget {
  ENG_REFLECT(FloatTargetOld, FloatTarget);
};
