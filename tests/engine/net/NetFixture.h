#pragma once
// A headless world plus a real-time pump: network answers arrive on other threads, so tests
// step frames while waiting, with a bound on the wall-clock time.
#include <chrono>
#include <thread>

#include "tests/support/EngineFixture.h"

namespace eng::test {

class NetFixture : public EngineFixture {
 protected:
  template <typename Pred>
  bool Pump(Pred&& pred, std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    auto end = std::chrono::steady_clock::now() + bound;
    while (!pred()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step(1);
    }
    return true;
  }
};

}  // namespace eng::test
