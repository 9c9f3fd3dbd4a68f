/*
 * Decides what happens when a routine waits, awaits a child, ends or throws. A wait is noted in
 * the promise and the routine suspends; a child runs at once, and its end hands control back to
 * the parent. record->current follows the innermost routine.
 */
#include "engine/runtime/Coroutine.h"

#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace eng {

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(Handle h) noexcept {
  Promise& p = h.promise();
  // After a stop request the parent is not resumed, so its code past the co_await does not run.
  if (p.parent && !(p.record && p.record->stopRequested)) {
    if (p.record) p.record->current = p.parent;
    return p.parent;
  }
  // Only the outermost routine finishes the record.
  if (p.record && !p.parent) p.record->finished = true;
  return std::noop_coroutine();
}

void Promise::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Debug::LogError(std::string("RUNTIME: coroutine ended by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("RUNTIME: coroutine ended by an unknown exception");
  }
  // Runs before the final suspend, so FinalAwaiter sees the flag and an exception in a child ends
  // its parents too.
  if (record) record->stopRequested = true;
}

Promise::WaitAwaiter Promise::Wait(WaitKind kind, double until, const std::function<bool()>* pred) {
  World& w = World::Get();
  wait = kind;
  waitUntil = until;
  // Fixed waits count physics steps, the others frames.
  waitFrame = kind == WaitKind::FixedUpdate ? w.fixedStepIndex() : w.frameIndex();
  predicate = pred;
  return {};
}

Promise::WaitAwaiter Promise::await_transform(const WaitForSeconds& w) {
  // At time 10.0 a wait of 1.5 seconds ends at 11.5.
  return Wait(WaitKind::Seconds, Time::timeAsDouble() + w.seconds);
}
Promise::WaitAwaiter Promise::await_transform(const WaitForSecondsRealtime& w) {
  return Wait(WaitKind::Realtime, Time::unscaledTimeAsDouble() + w.seconds);
}
Promise::WaitAwaiter Promise::await_transform(NextFrame) { return Wait(WaitKind::NextFrame); }
Promise::WaitAwaiter Promise::await_transform(WaitForFixedUpdate) { return Wait(WaitKind::FixedUpdate); }
Promise::WaitAwaiter Promise::await_transform(WaitForEndOfFrame) { return Wait(WaitKind::EndOfFrame); }
Promise::WaitAwaiter Promise::await_transform(const WaitUntil& w) {
  // Only the address is kept, so the WaitUntil must outlive the wait.
  return Wait(WaitKind::Until, 0.0, &w.predicate);
}
Promise::WaitAwaiter Promise::await_transform(const WaitWhile& w) {
  return Wait(WaitKind::While, 0.0, &w.predicate);
}

Promise::ChildAwaiter Promise::await_transform(Routine&& child) { return ChildAwaiter{child.handle()}; }
Promise::ChildAwaiter Promise::await_transform(Routine& child) { return ChildAwaiter{child.handle()}; }

std::coroutine_handle<> Promise::ChildAwaiter::await_suspend(Handle self) noexcept {
  Promise& cp = child.promise();
  cp.parent = self;
  cp.record = self.promise().record;
  if (cp.record) cp.record->current = child;
  return child;
}

}  // namespace eng
