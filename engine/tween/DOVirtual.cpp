/*
 * Builds timers and virtual values out of ordinary tweens: a timer is a tween with no value whose
 * length is the delay, and Float and Int are DOTween::To with a fixed start and a callback as
 * setter.
 */
#include "engine/tween/DOVirtual.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/EaseManager.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

Tween DOVirtual::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  TweenSystem& system = TweenSystem::Get();
  const TweenId id = system.CreateTweener(TweenValueKind::None, TweenProperty::Custom, nullptr, {}, delay);
  Tween call(id);
  // The callback hangs on the end of each loop, not of the whole tween: a delay of 2 with three
  // loops calls it at 2, 4 and 6 seconds.
  call.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnStepComplete(std::move(callback));
  return call;
}

Tweener DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
  return DOTween::To([from] { return from; },
                     [cb = std::move(onVirtualUpdate)](float v) {
                       // Calling an empty std::function would throw, so a missing callback is
                       // skipped.
                       if (cb) cb(v);
                     },
                     to, duration);
}

Tweener DOVirtual::Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate) {
  return DOTween::To([from] { return from; },
                     [cb = std::move(onVirtualUpdate)](int v) {
                       if (cb) cb(v);
                     },
                     to, duration);
}

float DOVirtual::EasedValue(float from, float to, float lifetimePercentage, Ease ease) {
  // Time is clamped but the blend is not, so curves that overshoot keep doing so: from 0 to 10, an
  // eased 1.1 gives 11.
  return Mathf::LerpUnclamped(from, to, EaseManager::Evaluate(ease, Mathf::Clamp01(lifetimePercentage)));
}

}  // namespace eng
