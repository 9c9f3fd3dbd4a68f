#pragma once
// Pick-up sounds of collectibles; value v plays the clip at v - 1 of the collect list.
#include <cstdint>

#include "engine/serialize/Reflect.h"

enum class TypeSoundIngame : int32_t { NONE = 0, PICK_COIN = 1, COLLECT_SPEED = 2 };

ENG_ENUM(TypeSoundIngame, NONE, PICK_COIN, COLLECT_SPEED);
