#pragma once
#include <limits>

namespace eng {

// A spring drive of a configurable joint towards its target.
struct JointDrive {
  float positionSpring = 0.0f;
  float positionDamper = 0.0f;
  float maximumForce = std::numeric_limits<float>::max();
};

}  // namespace eng
