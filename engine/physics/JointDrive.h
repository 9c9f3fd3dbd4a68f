#pragma once
#include "engine/serialize/Reflect.h"
#include <limits>

namespace eng {

// A spring drive of a configurable joint towards its target.
struct JointDrive {
  ENG_REFLECT(JointDrive, void, FIELDS(positionSpring, positionDamper, maximumForce));
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = std::numeric_limits<float>::max();
};

}  // namespace eng
