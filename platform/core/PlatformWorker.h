#pragma once
// The stand-ins' own background thread, for answers a real SDK gives on a thread of its own
// (the analytics dependency check, remote-configuration tasks). Jobs run in due order after
// their delay in real time; the thread is joined at exit, dropping jobs not yet due.
#include <functional>

namespace plat {

class PlatformWorker {
 public:
  static void Post(std::function<void()> job, double delaySeconds = 0.0);
  static bool IsWorkerThread();
};

}  // namespace plat
