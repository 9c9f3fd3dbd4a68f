#pragma once
// What a vibration request asks the motor for.
#include <cstdint>

#include "engine/serialize/Reflect.h"

enum class PlayVibrateType : int32_t { NONE = 0, ONESHOT = 1, CONTINUOUS = 2, CANCEL = 3 };

ENG_ENUM(PlayVibrateType, NONE, ONESHOT, CONTINUOUS, CANCEL);
