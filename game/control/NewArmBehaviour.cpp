#include "game/control/NewArmBehaviour.h"
