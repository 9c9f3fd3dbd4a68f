#pragma once

namespace eng {

// A limit of a configurable joint: metres for linear limits, degrees for angular ones.
struct SoftJointLimit {
  float limit = 0.0f;
  float bounciness = 0.0f;
};

}  // namespace eng
