#pragma once
// Timers of the stand-in SDKs on the engine's unscaled clock: an ad that "loads in 0.5 s" answers
// in the first frame at least 0.5 s of real (unscaled) time later, at the start of that frame,
// on the main thread, whatever the game's time scale. Lives with the world, so a reset world
// forgets every pending answer.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/EngineSystem.h"

namespace plat {

class PlatformScheduler : public eng::EngineSystem {
 public:
  using TimerId = uint64_t;

  static PlatformScheduler& Get();

  TimerId After(double seconds, std::function<void()> fn);
  void Cancel(TimerId id);
  size_t pendingCount() const { return timers_.size(); }

  void OnFrameStart() override;
  int order() const override { return -100; }

 private:
  struct Timer {
    TimerId id;
    double due;
    std::function<void()> fn;
  };
  std::vector<Timer> timers_;
  TimerId nextId_ = 1;
};

}  // namespace plat
