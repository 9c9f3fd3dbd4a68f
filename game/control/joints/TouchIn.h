#pragma once
// What an object stuck to on contact.
#include "engine/serialize/Reflect.h"

enum class TouchIn { None = 0, Hand = 1, Ground = 2 };
ENG_ENUM(TouchIn, None, Hand, Ground);
