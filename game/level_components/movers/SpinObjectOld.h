#pragma once
// The first-generation name of SpinObject, kept for the level files that use it.
#include "game/level_components/movers/SpinObject.h"

class SpinObjectOld : public SpinObject {
  ENG_REFLECT(SpinObjectOld, SpinObject);
};
