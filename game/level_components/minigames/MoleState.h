#pragma once
// The phases of a whack-a-mole mole.
#include <cstdint>

#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"

enum class MoleState : int32_t { Stop = 0, Up = 1, Stay = 2, Down = 3 };
ENG_ENUM(MoleState, Stop, Up, Stay, Down);
