/*
 * Registers the marker type; there is no other code to run.
 */
#include "game/control/firstgen/movingBaseGround.h"

ENG_REGISTER(movingBaseGround);
