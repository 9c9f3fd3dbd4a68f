/*
 * Registers the marker type and does nothing else.
 */
#include "game/control/joints/HoldObject.h"

ENG_REGISTER(HoldObject);
