/*
 * Names a vector component; AxisIndex uses the values directly as indices.
 */
#pragma once
#include "engine/serialize/Reflect.h"

enum class Axis { X = 0, Y = 1, Z = 2 };
ENG_ENUM(Axis, X, Y, Z);
