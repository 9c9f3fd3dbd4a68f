#pragma once
// Easing curves by name. Tweeners default to OutQuad and sequences to Linear, like the tween
// library the game was written against; Custom is set by SetEase(EaseFunction).
#include <cstdint>
#include <functional>

namespace eng {

enum class Ease : uint8_t {
  Unset,  // "use the default"
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Custom,
};

// A custom curve: normalised time 0..1 in, eased value out (0 at the start, 1 at the end;
// values outside 0..1 overshoot). An AnimationCurve plugs in as [curve](float t) { return curve.Evaluate(t); }.
using EaseFunction = std::function<float(float)>;

}  // namespace eng
