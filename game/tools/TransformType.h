#pragma once
// Which transform values a pose walk records and applies.
#include "engine/serialize/Reflect.h"

enum class TransformType { WORLDSPACE = 0, LOCALSPACE = 1, POSITION = 2, ROTATION = 3, LOCAL_POSITION = 4, LOCAL_ROTATION = 5 };
ENG_ENUM(TransformType, WORLDSPACE, LOCALSPACE, POSITION, ROTATION, LOCAL_POSITION, LOCAL_ROTATION);
