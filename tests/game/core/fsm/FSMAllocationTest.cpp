// Counts heap allocations to prove the per-frame calls allocate nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/fsm/FSM.h"
#include "game/core/fsm/FSMAction.h"
#include "game/core/fsm/FSMState.h"
#include "tests/support/AllocationCounter.h"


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

using eng::test::AllocationsDuring;

// The optimiser may drop a new/delete pair whose pointer goes nowhere, so it goes to a volatile.
int* volatile g_escaped = nullptr;

TEST(FSMAllocation, CounterSeesAllocations) {
  int n = AllocationsDuring([] {
    auto p = std::make_unique<int>(1);
    g_escaped = p.get();
  });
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
