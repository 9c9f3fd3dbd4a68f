#pragma once
// Holder of the planar direction helper the first-generation arms use.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class normalActive : public eng::MonoBehaviour {
  ENG_REFLECT(normalActive, eng::MonoBehaviour);

 public:
  // The direction from a to b in the x-y plane, in degrees: with d = atan2(a.y - b.y, a.x - b.x),
  // d - 180 for d > 0, else d + 180 (b straight right of a gives 0, straight left 180).
  // Writes d to the diagnostic log.
  static float ArcTan(const eng::Vector3& a, const eng::Vector3& b);
};
