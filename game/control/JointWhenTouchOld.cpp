#include "game/control/JointWhenTouchOld.h"
