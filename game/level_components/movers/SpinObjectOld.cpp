/*
 * Registers a class that inherits its whole behaviour from SpinObject.
 */
#include "game/level_components/movers/SpinObjectOld.h"

ENG_REGISTER(SpinObjectOld);
