#pragma once
// Shared wait objects for timed sequences, so a routine that waits every frame allocates nothing:
//   co_await Yielders::Get(0.5f);
// Main thread only, like the coroutines that use them.
#include "engine/runtime/Coroutine.h"

class Yielders {
 public:
  // The shared wait for `seconds` rounded to 0.01 s (0.333 and 0.334 share the 0.33 wait).
  // The reference stays valid for the whole run.
  static const eng::WaitForSeconds& Get(float seconds);
  static const eng::WaitForEndOfFrame& EndOffFrame();
};
