#pragma once
// Tweens that drive nothing but a callback: timers and virtual values.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace eng {

class DOVirtual {
 public:
  // Calls callback after delay seconds (unscaled time unless ignoreTimeScale is false). With
  // SetLoops it repeats: the callback runs at the end of every loop.
  static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
  // Runs from `from` to `to` and hands every value to onVirtualUpdate.
  static Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
  static Tweener Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate);
  // The eased value at a point of a virtual tween (lifetimePercentage 0..1).
  static float EasedValue(float from, float to, float lifetimePercentage, Ease ease);
};

}  // namespace eng
