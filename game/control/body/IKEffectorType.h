#pragma once
// Which effector of the full-body solver a handle's arrival turns: body, hands or feet.
#include <cstdint>

#include "engine/serialize/Reflect.h"

enum class IKEffectorType : int32_t { None = 0, Body = 1, LeftHand = 2, RightHand = 3, LeftLeg = 4, RightLeg = 5 };
ENG_ENUM(IKEffectorType, None, Body, LeftHand, RightHand, LeftLeg, RightLeg);
