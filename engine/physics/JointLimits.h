#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

// Hinge angle limits in degrees.
struct JointLimits {
  ENG_REFLECT(JointLimits, void, FIELDS(min, max, bounciness));
  float min = 0.0f;
  float max = 0.0f;
  float bounciness = 0.0f;
};

}  // namespace eng
