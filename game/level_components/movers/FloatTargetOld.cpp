/*
 * Registers a class that inherits its whole behaviour from FloatTarget.
 */
#include "game/level_components/movers/FloatTargetOld.h"

ENG_REGISTER(FloatTargetOld);
