/*
 * Registers NewArmBehaviour with the engine; its own methods are inline in the header.
 */
#include "game/control/arm/NewArmBehaviour.h"

ENG_REGISTER(NewArmBehaviour);
