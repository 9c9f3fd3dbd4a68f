#include "game/control/Magnet.h"
