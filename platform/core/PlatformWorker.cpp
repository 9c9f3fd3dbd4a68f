/*
 * Runs posted jobs one at a time on a single background thread, each no earlier than its delay
 * allows. Post files a job under its due time and wakes the thread, which takes the earliest one
 * or sleeps until it is due. The mutex guards the job list and the stop flag.
 */
#include "platform/core/PlatformWorker.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

class Worker {
 public:
  Worker() : thread_([this] { Run(); }) {}
  // A job already running is finished before join returns; jobs still waiting are dropped.
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Post(std::function<void()> job, double delay) {
    if (!std::isfinite(delay) || delay < 0.0) delay = 0.0;
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
    {
      std::lock_guard lock(mutex_);
      jobs_.emplace(due, std::move(job));
    }
    wake_.notify_all();
  }

  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (jobs_.empty()) {
        wake_.wait(lock);
        continue;
      }
      auto first = jobs_.begin();
      if (first->first > Clock::now()) {
        // The wait also ends when a job is posted, and the loop then looks again, so a newly
        // posted earlier job is not held up by a later one.
        wake_.wait_until(lock, first->first);
        continue;
      }
      std::function<void()> job = std::move(first->second);
      jobs_.erase(first);
      // Unlocked while the job runs, so that it can itself call Post without deadlock.
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> jobs_;
  bool stopping_ = false;
  // Declared last so that the members Run uses are constructed before the thread starts.
  std::thread thread_;
};

Worker& Instance() {
  static Worker worker;
  return worker;
}

}  // namespace

void PlatformWorker::Post(std::function<void()> job, double delaySeconds) {
  Instance().Post(std::move(job), delaySeconds);
}

bool PlatformWorker::IsWorkerThread() { return std::this_thread::get_id() == Instance().id(); }

}  // namespace plat
