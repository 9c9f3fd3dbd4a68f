#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

// Continuous modes sweep fast bodies so they do not pass through thin walls in one step.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
ENG_ENUM(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative);

}  // namespace eng
