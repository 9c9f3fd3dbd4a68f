/*
 * Registers the component; its 40 degree cap is inline in the header.
 */
#include "game/control/arm/CarArmBehavior.h"

ENG_REGISTER(CarArmBehavior);
