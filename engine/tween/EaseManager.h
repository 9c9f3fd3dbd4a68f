#pragma once
// The easing formulas (Robert Penner's curves, with the overshoot and elastic parameters of the
// tween library the game was written against).
#include "engine/tween/Ease.h"

namespace eng {

class EaseManager {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;  // Back overshoot, Elastic amplitude
  static constexpr float kDefaultPeriod = 0.0f;         // Elastic period; 0 picks the curve's own

  // t is normalised time in [0, 1]. Unset and Custom evaluate as OutQuad (callers resolve them).
  static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                        float period = kDefaultPeriod);
};

}  // namespace eng
