#pragma once
// Timed sequences as C++20 coroutines. A behaviour starts one with StartCoroutine(MyRoutine());
// inside, `co_await` one of the waits below or another Routine. Frames are freed the moment a
// routine ends or is stopped.
#include "engine/runtime/BlockCache.h"
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

struct WaitForSeconds {
  float seconds = 0.0f;  // scaled game time
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While };

struct CoroutineRecord;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double waitUntil = 0.0;            // game or real time at which a timed wait ends
    int64_t waitFrame = 0;             // frame in which the wait began
    const std::function<bool()>* predicate = nullptr;
    Handle parent;                     // the routine awaiting this one
    CoroutineRecord* record = nullptr; // the started coroutine this frame runs in

    // Coroutine frames come and go with every timed sequence: they live in the block cache.
    static void* operator new(size_t size) { return BlockCache::Allocate(size); }
    static void operator delete(void* p) noexcept { BlockCache::Free(p); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() noexcept {}
    };
    WaitAwaiter await_transform(const WaitForSeconds& w);
    WaitAwaiter await_transform(const WaitForSecondsRealtime& w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    // Predicates are awaited by name: `WaitUntil ready{[req] { return req->isDone(); }};
    // co_await ready;`. g++ 12 copies a braced temporary awaited in place and destroys it twice,
    // which frees captured state twice; refusing temporaries turns that into a compile error.
    WaitAwaiter await_transform(const WaitUntil& w);
    WaitAwaiter await_transform(const WaitWhile& w);
    WaitAwaiter await_transform(WaitUntil&&) = delete;
    WaitAwaiter await_transform(WaitWhile&&) = delete;

    struct ChildAwaiter {
      Handle child;
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);
    ChildAwaiter await_transform(Routine& child);

   private:
    WaitAwaiter Wait(WaitKind kind, double until = 0.0, const std::function<bool()>* pred = nullptr);
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return handle_; }
  bool done() const { return !handle_ || handle_.done(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Returned by StartCoroutine; pass it to StopCoroutine. Reads as not running once finished.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  uint64_t id_ = 0;
};

}  // namespace eng
