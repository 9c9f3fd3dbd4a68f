#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

// A hinge spring: torque = spring × (targetPosition − angle) − damper × angular speed.
// targetPosition is in degrees, like the hinge angle.
struct JointSpring {
  ENG_REFLECT(JointSpring, void, FIELDS(spring, damper, targetPosition));
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;
};

}  // namespace eng
