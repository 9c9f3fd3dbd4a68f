#include "game/control/HoldObject.h"
