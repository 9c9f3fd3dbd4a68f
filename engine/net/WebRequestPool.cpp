/*
 * Feeds queued jobs to worker threads through one deque guarded by a mutex. The static pool comes
 * to life in the first Enqueue, and its destructor stops and joins the workers.
 */
#include "engine/net/WebRequestPool.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {

// Kept outside Pool so that isStopping() can read it without creating the pool.
std::atomic<bool> g_stopping{false};

class Pool {
 public:
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (int i = 0; i < WebRequestPool::kThreads; ++i) threads_.emplace_back([this] { Run(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex, so a worker that has just tested the predicate cannot miss the
      // wake-up.
      g_stopping = true;
      jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    // Comes after the joins, when no worker can still be inside libcurl.
    curl_global_cleanup();
  }

  void Enqueue(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return g_stopping || !jobs_.empty(); });
        if (g_stopping) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs with the mutex released, so a long job does not block Enqueue or the other workers.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
};

Pool& Instance() {
  static Pool pool;
  return pool;
}

}  // namespace

void WebRequestPool::Enqueue(std::function<void()> job) { Instance().Enqueue(std::move(job)); }

bool WebRequestPool::isStopping() { return g_stopping; }

}  // namespace eng
