#include "game/control/JointWhenTouch.h"
