#include "game/control/CarArmBehavior.h"
