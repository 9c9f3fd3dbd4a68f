// Counts heap allocations while a flag is up, to prove the per-frame calls allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "game/core/fsm/FSM.h"
#include "game/core/fsm/FSMAction.h"
#include "game/core/fsm/FSMState.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};

void* CountedAlloc(std::size_t size, std::size_t align = 0) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1);
  if (size == 0) size = 1;
  void* p = align > alignof(std::max_align_t)
                ? std::aligned_alloc(align, (size + align - 1) / align * align)
                : std::malloc(size);
  return p;
}

}  // namespace

// Every form is replaced so that each allocation and its release go through malloc and free.
void* operator new(std::size_t n) {
  if (void* p = CountedAlloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = CountedAlloc(n, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return CountedAlloc(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using Common::FSM::FSM;
using Common::FSM::FSMAction;
using Common::FSM::FSMState;

class Counter : public FSMAction {
 public:
  using FSMAction::FSMAction;
  void OnUpdate() override { ++calls; }
  void OnLateUpdate() override { ++calls; }
  void OnFixedUpdate() override { ++calls; }
  int calls = 0;
};

int AllocationsDuring(const auto& work) {
  g_allocations = 0;
  g_counting = true;
  work();
  g_counting = false;
  return g_allocations.load();
}

TEST(FSMAllocation, CounterSeesAllocations) {
  int n = AllocationsDuring([] { auto p = std::make_unique<int>(1); (void)p; });
  EXPECT_EQ(n, 1) << "the counting operator new is in use";
}

TEST(FSMAllocation, PerFrameCallsAllocateNothing) {
  FSM fsm("Frames");
  FSMState* state = fsm.AddState(0);
  Counter first(state), second(state);
  state->AddAction(first);
  state->AddAction(second);
  fsm.Start(0);
  int n = AllocationsDuring([&] {
    for (int frame = 0; frame < 100; ++frame) {
      fsm.FixedUpdate();
      fsm.Update();
      fsm.LateUpdate();
    }
  });
  EXPECT_EQ(n, 0) << "Update, LateUpdate and FixedUpdate must not touch the heap";
  EXPECT_EQ(first.calls + second.calls, 600) << "every call reached both actions";
}

}  // namespace
