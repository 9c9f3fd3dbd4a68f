#pragma once
#include "engine/serialize/Reflect.h"

namespace eng {

// A limit of a configurable joint: metres for linear limits, degrees for angular ones.
struct SoftJointLimit {
  ENG_REFLECT(SoftJointLimit, void, FIELDS(limit, bounciness));
  float limit = 0.0f;
  float bounciness = 0.0f;
};

}  // namespace eng
