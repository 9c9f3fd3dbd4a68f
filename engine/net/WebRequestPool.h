#pragma once
// The worker threads that carry web exchanges: started on first use, a fixed handful, joined at
// exit (exchanges still running are aborted, queued ones dropped).
#include <functional>

namespace eng {

class WebRequestPool {
 public:
  static constexpr int kThreads = 4;
  static void Enqueue(std::function<void()> job);
  // True while the process is shutting the pool down; transfers poll it to stop early.
  static bool isStopping();
};

}  // namespace eng
