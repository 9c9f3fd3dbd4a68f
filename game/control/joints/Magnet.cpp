/*
 * Registers the marker type and adds no code of its own.
 */
#include "game/control/joints/Magnet.h"

ENG_REGISTER(Magnet);
