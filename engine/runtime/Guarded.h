#pragma once
// Runs a script callback so that an exception it throws is logged and the frame goes on, as in
// common engines. Every engine loop that calls into game code uses it.
#include <exception>

#include "engine/runtime/Debug.h"

namespace eng {

template <typename Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("RUNTIME: unknown exception in a script callback");
  }
}

}  // namespace eng
