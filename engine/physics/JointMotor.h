#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

// Drives a hinge at targetVelocity (degrees per second) with at most `force` of torque.
struct JointMotor {
  ENG_REFLECT(JointMotor, void, FIELDS(targetVelocity, force, freeSpin));
  float targetVelocity = 0.0f;
  float force = 0.0f;
  bool freeSpin = false;
};

}  // namespace eng
