/*
 * Registers both names; their behaviour is all in the shared template base.
 */
#include "game/control/joints/JointWhenTouch.h"

#include "game/control/joints/JointWhenTouchOld.h"

ENG_REGISTER(JointWhenTouch);
ENG_REGISTER(JointWhenTouchOld);
