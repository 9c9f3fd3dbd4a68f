/*
 * Registers a class that inherits all its rope building from RopeGenerate.
 */
#include "game/level_components/movers/RopeGenerateOld.h"

#include "engine/physics/Joint.h"

ENG_REGISTER(RopeGenerateOld);
