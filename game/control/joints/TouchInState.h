#pragma once
// What an object stuck to on contact (the older components' name for it).
#include "engine/serialize/Reflect.h"

enum class TouchInState { None = 0, Hand = 1, Ground = 2 };
ENG_ENUM(TouchInState, None, Hand, Ground);
