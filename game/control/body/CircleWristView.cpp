/*
 * Registers CircleWristView with the engine; its behaviour is inline in the header.
 */
#include "game/control/body/CircleWristView.h"

ENG_REGISTER(CircleWristView);
