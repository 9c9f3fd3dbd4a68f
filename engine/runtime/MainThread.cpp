/*
 * Queues work from any thread under a mutex; Drain takes the whole queue and runs it in posting
 * order.
 */
#include "engine/runtime/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Debug.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
// Starts as the thread that runs static initialisation, until BindToCurrentThread replaces it.
std::thread::id g_mainId = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(work));
}

void MainThread::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return;
    // Running from a local vector with the lock released lets a call Post again; that work waits
    // for the next Drain.
    work.swap(g_queue);
  }
  for (auto& w : work) {
    try {
      w();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainId; }

void MainThread::BindToCurrentThread() { g_mainId = std::this_thread::get_id(); }

}  // namespace eng
