#pragma once
// How the two pointer deltas map onto an arm's target: H is the horizontal delta, V the
// vertical one, the letter after each the axis that receives it, a leading L the target's local
// position (else its world position). Each behaviour's own table decides what it handles.
#include "engine/serialize/Reflect.h"

enum class MovementType { HxVy = 0, HxVz = 1, H_xV_y = 2, LHzVy = 3, Vy = 4, LHxVy = 5, Hx = 6 };
ENG_ENUM(MovementType, HxVy, HxVz, H_xV_y, LHzVy, Vy, LHxVy, Hx);
