#pragma once
// A tween of one value (a move, a fade, a counter, ...). Besides the shared settings it can be
// re-targeted: the Change* calls set new values and rewind it without pausing it. A finished
// tween is only there to re-target if it was made with SetAutoKill(false); then Play() or
// Restart() runs it again.
#include <type_traits>

#include "engine/tween/TweenFluent.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class Tweener : public TweenFluent<Tweener> {
 public:
  Tweener() = default;
  explicit Tweener(TweenId id) : TweenFluent(id) {}

  // snapStartValue: the start becomes the current value (else the old start stays).
  template <typename T> Tweener ChangeEndValue(const T& newEnd, bool snapStartValue = false) const {
    const TweenValue end = ValueOf(newEnd);
    Change(KindOf<T>(), nullptr, &end, -1.0f, snapStartValue);
    return Me();
  }
  template <typename T> Tweener ChangeEndValue(const T& newEnd, float newDuration, bool snapStartValue = false) const {
    const TweenValue end = ValueOf(newEnd);
    Change(KindOf<T>(), nullptr, &end, newDuration, snapStartValue);
    return Me();
  }
  template <typename T> Tweener ChangeStartValue(const T& newStart, float newDuration = -1.0f) const {
    const TweenValue start = ValueOf(newStart);
    Change(KindOf<T>(), &start, nullptr, newDuration, false);
    return Me();
  }
  template <typename T> Tweener ChangeValues(const T& newStart, const T& newEnd, float newDuration = -1.0f) const {
    const TweenValue start = ValueOf(newStart);
    const TweenValue end = ValueOf(newEnd);
    Change(KindOf<T>(), &start, &end, newDuration, false);
    return Me();
  }

 private:
  void Change(TweenValueKind given, const TweenValue* start, const TweenValue* end, float duration, bool snap) const;

  template <typename T> static constexpr TweenValueKind KindOf() {
    if constexpr (std::is_integral_v<T>) return TweenValueKind::Int;
    else if constexpr (std::is_floating_point_v<T>) return TweenValueKind::Float;
    else return TweenValueKindOf<T>::kind;
  }
  template <typename T> static TweenValue ValueOf(const T& v) {
    if constexpr (std::is_integral_v<T>) return TweenValue::From(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<T>) return TweenValue::From(static_cast<float>(v));
    else return TweenValue::From(v);
  }
};

}  // namespace eng
