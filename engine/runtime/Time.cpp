/*
 * Stores the shared frame-time state and range-checks the two settings callers may change.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Debug.h"

namespace eng {

Time::State Time::s_;

void Time::SetTimeScale(float scale) {
  // Written as a negation so that NaN, which fails the comparison, is refused too.
  if (!(scale >= 0.0f) || scale > 100.0f) {
    Debug::LogError("RUNTIME: time scale " + std::to_string(scale) + " refused; it must be 0..100");
    return;
  }
  s_.timeScale = scale;
}

void Time::SetFixedStepsBudget(double seconds) {
  if (!(seconds >= 0.0)) {
    Debug::LogError("RUNTIME: fixed-step budget " + std::to_string(seconds) + " s refused; it must be 0 (none) or more");
    return;
  }
  s_.fixedStepsBudget = seconds;
}

}  // namespace eng
