// Slow fixed steps must not snowball: a frame stops stepping once its steps have taken their
// wall-time budget, says so, and the next frame does not try to catch up.
#include <chrono>
#include <thread>

#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

using FixedStepBudgetTest = EngineFixture;

struct SlowStep : MonoBehaviour {
  int steps = 0;
  void FixedUpdate() override {
    ++steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
};

TEST_F(FixedStepBudgetTest, ALongFrameOfSlowStepsStopsAtTheBudgetAndIsReported) {
  Time::SetFixedStepsBudget(0.1);  // as a window's loop sets it
  auto* slow = GameObject::Create("Pile")->AddComponent<SlowStep>();
  Step(1, 0.0f);
  Step(1, 1.0f);  // a long frame: 0.333 s of game time, 16 steps due
  EXPECT_GE(slow->steps, 1);
  EXPECT_LE(slow->steps, 4) << "the steps went on past the budget";
  EXPECT_TRUE(log.Contains(LogType::Warning, "PHYSICS: the fixed steps of frame")) << log.Dump();
  int before = slow->steps;
  Step(1, 0.02f);
  EXPECT_EQ(slow->steps - before, 1) << "the skipped steps are dropped, not carried";
}

TEST_F(FixedStepBudgetTest, WithoutABudgetEveryDueStepRunsHoweverSlow) {
  auto* slow = GameObject::Create("Pile")->AddComponent<SlowStep>();
  Step(1, 0.0f);
  Step(1, 0.1f);  // five steps due, each slower than a frame
  EXPECT_EQ(slow->steps, 5) << "fixed frame lengths must give the same steps on any machine";
}

}  // namespace
}  // namespace eng::test
