#pragma once
// Random placement inside an axis-aligned box.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class BoundsUlti {
 public:
  // Each coordinate uniform between the box's minimum and maximum on that axis.
  static eng::Vector3 RandomPoint(const eng::Bounds& bounds);
};
