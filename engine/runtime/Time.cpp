#include "engine/runtime/Time.h"

#include "engine/runtime/Debug.h"

namespace eng {

Time::State Time::s_;

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.0f) || scale > 100.0f) {
    Debug::LogError("RUNTIME: time scale " + std::to_string(scale) + " refused; it must be 0..100");
    return;
  }
  s_.timeScale = scale;
}

}  // namespace eng
