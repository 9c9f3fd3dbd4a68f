#pragma once
// A sign for a joint angle, used as a factor.
#include "engine/serialize/Reflect.h"

enum class DeltaAngleMultiWith { One = 1, minusOne = -1 };
ENG_ENUM(DeltaAngleMultiWith, One, minusOne);

inline float SignFactor(DeltaAngleMultiWith m) { return static_cast<float>(static_cast<int>(m)); }
