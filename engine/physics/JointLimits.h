#pragma once

namespace eng {

// Hinge angle limits in degrees.
struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
  float bounciness = 0.0f;
};

}  // namespace eng
