#pragma once
// Which world coordinate of the elbow decides the sign of a first-generation shoulder angle.
#include "engine/serialize/Reflect.h"

enum class ArmType { CompareX = 0, CompareY = 1, CompareZ = 2 };
ENG_ENUM(ArmType, CompareX, CompareY, CompareZ);
