#include "platform/core/PlatformScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace plat {

PlatformScheduler& PlatformScheduler::Get() { return eng::World::Get().GetSystem<PlatformScheduler>(); }

PlatformScheduler::TimerId PlatformScheduler::After(double seconds, std::function<void()> fn) {
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  TimerId id = nextId_++;
  timers_.push_back({id, eng::Time::unscaledTimeAsDouble() + seconds, std::move(fn)});
  return id;
}

void PlatformScheduler::Cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void PlatformScheduler::OnFrameStart() {
  const double now = eng::Time::unscaledTimeAsDouble() + 1e-9;
  // Due timers run in the order they fall due (then in the order they were set); a timer set
  // while running waits for a later frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (Timer& t : due) {
    try {
      t.fn();
    } catch (const std::exception& e) {
      eng::Debug::LogError(std::string("PLATFORM: a stand-in callback threw: ") + e.what());
    }
  }
}

}  // namespace plat
