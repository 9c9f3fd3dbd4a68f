#pragma once
// The chainable settings every handle type shares; each returns the same handle type, so
// DOTween::To(...).SetEase(Ease::Linear).OnComplete(...) is still a Tweener and
// DOTween::Sequence().SetLoops(2) still a Sequence.
#include <string_view>
#include <utility>

#include "engine/tween/EaseManager.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

template <typename Self>
class TweenFluent : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self SetEase(Ease ease) const { DoSetEase(ease, EaseManager::kDefaultOvershoot, EaseManager::kDefaultPeriod); return Me(); }
  // Back eases: the overshoot. Elastic eases: the amplitude.
  Self SetEase(Ease ease, float overshoot) const { DoSetEase(ease, overshoot, EaseManager::kDefaultPeriod); return Me(); }
  Self SetEase(Ease ease, float amplitude, float period) const { DoSetEase(ease, amplitude, period); return Me(); }
  Self SetEase(EaseFunction curve) const {
    DoSetEase(std::move(curve));
    return Me();
  }
  // Before the tween first updates or joins a sequence; later calls are logged and ignored.
  Self SetDelay(float seconds) const { DoSetDelay(seconds); return Me(); }
  // loops -1 repeats forever; 0 counts as 1. Same rule as SetDelay.
  Self SetLoops(int loops) const { DoSetLoops(loops, nullptr); return Me(); }
  Self SetLoops(int loops, LoopType type) const { DoSetLoops(loops, &type); return Me(); }
  // The end value counts from the start value. Before the tween starts.
  Self SetRelative(bool relative = true) const { DoSetRelative(relative); return Me(); }
  // Off: the finished tween stays alive (paused at its end) so it can be re-targeted or restarted.
  Self SetAutoKill(bool autoKill = true) const { DoSetAutoKill(autoKill); return Me(); }
  // true: runs on unscaled time (keeps going while the time scale is 0).
  Self SetUpdate(bool ignoreTimeScale) const { DoSetUpdate(ignoreTimeScale); return Me(); }
  // Ties the tween's life to target and makes it reachable by DOTween::Kill(target) and co.
  Self SetTarget(Object* target) const { DoSetTarget(target); return Me(); }
  Self SetId(int id) const { DoSetId(id); return Me(); }
  Self SetId(std::string_view id) const { DoSetId(id); return Me(); }

  // Callbacks are stored once; a later call replaces the earlier callback of the same kind.
  Self OnStart(TweenCallback cb) const { return Set(&TweenRecord::onStart, std::move(cb)); }
  Self OnPlay(TweenCallback cb) const { return Set(&TweenRecord::onPlay, std::move(cb)); }
  Self OnPause(TweenCallback cb) const { return Set(&TweenRecord::onPause, std::move(cb)); }
  Self OnUpdate(TweenCallback cb) const { return Set(&TweenRecord::onUpdate, std::move(cb)); }
  Self OnStepComplete(TweenCallback cb) const { return Set(&TweenRecord::onStepComplete, std::move(cb)); }
  Self OnComplete(TweenCallback cb) const { return Set(&TweenRecord::onComplete, std::move(cb)); }
  Self OnKill(TweenCallback cb) const { return Set(&TweenRecord::onKill, std::move(cb)); }
  Self OnRewind(TweenCallback cb) const { return Set(&TweenRecord::onRewind, std::move(cb)); }

  Self Play() const { DoPlay(); return Me(); }
  Self Pause() const { DoPause(); return Me(); }
  Self TogglePause() const { DoTogglePause(); return Me(); }
  Self Restart(bool includeDelay = true) const { DoRestart(includeDelay); return Me(); }
  // To the start, paused.
  Self Rewind(bool includeDelay = true) const { DoRewind(includeDelay); return Me(); }
  // To the end of the last loop, with OnComplete (endless tweens cannot complete).
  Self Complete() const { DoComplete(); return Me(); }
  // To a time (seconds, loops included); paused unless andPlay.
  Self Goto(float to, bool andPlay = false) const { DoGoto(to, andPlay); return Me(); }

 protected:
  Self Me() const { return Self(id_); }

 private:
  Self Set(TweenCallback TweenRecord::*slot, TweenCallback cb) const {
    DoSetCallback(slot, std::move(cb));
    return Me();
  }
};

}  // namespace eng
