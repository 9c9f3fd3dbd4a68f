#pragma once
// The asynchronous answer of a stand-in SDK, shaped like the tasks such SDKs return: it ends
// completed (with a result), faulted (with an error text) or cancelled, on whatever thread the
// SDK finishes it. ContinueWith runs there; ContinueWithOnMainThread posts to the engine's main
// thread (the next frame's start) and returns a task that ends once that continuation has run.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/MainThread.h"

namespace plat {

struct Unit {};

template <typename T = Unit>
class Task {
 public:
  enum class Status { Pending, Completed, Faulted, Canceled };
  using Continuation = std::function<void(const Task&)>;

  static Task Make() { return Task(std::make_shared<State>()); }
  static Task FromResult(T value) {
    Task t = Make();
    t.SetResult(std::move(value));
    return t;
  }
  static Task FromException(std::string error) {
    Task t = Make();
    t.SetException(std::move(error));
    return t;
  }

  Task() = default;
  bool valid() const { return state_ != nullptr; }

  Status status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
  }
  bool IsCompleted() const { return status() != Status::Pending; }
  bool IsCompletedSuccessfully() const { return status() == Status::Completed; }
  bool IsFaulted() const { return status() == Status::Faulted; }
  bool IsCanceled() const { return status() == Status::Canceled; }
  T Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->value;
  }
  std::string Exception() const {
    std::lock_guard lock(state_->mutex);
    return state_->error;
  }

  // ---- the SDK's side; the first ending wins ----
  void SetResult(T value) {
    Finish(Status::Completed, [&](State& s) { s.value = std::move(value); });
  }
  void SetException(std::string error) {
    Finish(Status::Faulted, [&](State& s) { s.error = std::move(error); });
  }
  void SetCanceled() {
    Finish(Status::Canceled, [](State&) {});
  }

  // ---- the caller's side ----
  void ContinueWith(Continuation fn) const {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status == Status::Pending) {
        state_->continuations.push_back(std::move(fn));
        return;
      }
    }
    fn(*this);
  }

  Task<Unit> ContinueWithOnMainThread(Continuation fn) const {
    Task<Unit> after = Task<Unit>::Make();
    // The continuation stored in this task must not hold the task itself (a task that never
    // ends would then keep itself alive); it receives it when it runs.
    ContinueWith([after, fn = std::move(fn)](const Task& ended) mutable {
      eng::MainThread::Post([after, fn = std::move(fn), ended]() mutable {
        try {
          fn(ended);
          after.SetResult(Unit{});
        } catch (const std::exception& e) {
          after.SetException(e.what());
        }
      });
    });
    return after;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    Status status = Status::Pending;
    T value{};
    std::string error;
    std::vector<Continuation> continuations;
  };
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

  template <typename Fill>
  void Finish(Status status, Fill&& fill) {
    std::vector<Continuation> run;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status != Status::Pending) return;
      fill(*state_);
      state_->status = status;
      run.swap(state_->continuations);
    }
    for (auto& fn : run) fn(*this);
  }

  std::shared_ptr<State> state_;
};

}  // namespace plat
