#include "game/control/movingBaseGround.h"
