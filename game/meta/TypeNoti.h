#pragma once
// Kinds of local notification the game may post.
#include "engine/serialize/EnumInfo.h"
#include "engine/serialize/Reflect.h"

enum class TypeNoti : int { None = 0, Spin = 1, Open_App = 2 };
ENG_ENUM(TypeNoti, None, Spin, Open_App);
