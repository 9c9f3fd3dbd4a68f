/*
 * Checks that waits are handed out from a shared table keyed by hundredths of a second, and that a
 * coroutine can really wait on them. Identity is tested by comparing addresses, since callers hold
 * references into the table. The last test steps frames and reads the game time noted at each
 * stage of a routine.
 */
#include "game/util/Yielders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

// The key is the length in seconds that the wait for a must carry after rounding.
struct SharingCase {
  float a, b;
  bool shared;
  float key;
};

TEST(Yielders, WaitsAreSharedPerHundredthOfASecond) {
  const std::vector<SharingCase> cases = {
      {0.333f, 0.334f, true, 0.33f},   // both round to 0.33
      {0.334f, 0.335f, false, 0.33f},  // 0.335f lies just above the half and rounds up
      {0.5f, 0.5f, true, 0.5f},
      {0.5f, 0.504f, true, 0.5f},
      {1.0f, 0.996f, true, 1.0f},
      {0.0f, 0.004f, true, 0.0f},
      {2.0f, 2.01f, false, 2.0f},
  };
  for (const auto& c : cases) {
    const eng::WaitForSeconds& a = Yielders::Get(c.a);
    const eng::WaitForSeconds& b = Yielders::Get(c.b);
    EXPECT_EQ(&a == &b, c.shared) << "Get(" << c.a << ") and Get(" << c.b << ")";
    EXPECT_FLOAT_EQ(a.seconds, c.key) << "Get(" << c.a << ") waits the rounded length";
  }
  const eng::WaitForSeconds* before = &Yielders::Get(0.33f);
  // These lengths run from 0 to about 7.36 s in steps wider than a hundredth, so each rounds to a
  // different key and the table has to grow.
  for (int i = 0; i < 200; ++i) Yielders::Get(static_cast<float>(i) * 0.037f);
  EXPECT_EQ(&Yielders::Get(0.333f), before) << "adding keys never moves a shared wait";
  EXPECT_EQ(&Yielders::EndOffFrame(), &Yielders::EndOffFrame()) << "one end-of-frame wait";
}

TEST(Yielders, NanIsReadAsNoWait) {
  eng::test::LogCapture log;
  const eng::WaitForSeconds& wait = Yielders::Get(std::nanf(""));
  EXPECT_EQ(&wait, &Yielders::Get(0.0f)) << "NaN shares the zero wait instead of breaking the table";
  EXPECT_TRUE(log.Contains(eng::LogType::Warning, "NaN")) << log.Dump();
}

struct Sequencer : eng::MonoBehaviour {
  std::vector<double> marks;  // game time at each step of the routine
  eng::Routine Run() {
    co_await Yielders::Get(0.5f);
    marks.push_back(eng::Time::timeAsDouble());
    co_await Yielders::EndOffFrame();
    marks.push_back(eng::Time::timeAsDouble());
    co_await Yielders::Get(0.25f);
    marks.push_back(eng::Time::timeAsDouble());
  }
};

class YieldersInRoutine : public eng::test::EngineFixture {};

TEST_F(YieldersInRoutine, SharedWaitsDriveARoutine) {
  auto* seq = eng::GameObject::Create("Sequencer")->AddComponent<Sequencer>();
  seq->StartCoroutine(seq->Run());
  Step(29);  // 0.483 s
  EXPECT_TRUE(seq->marks.empty()) << "the half-second wait has not run out";
  ASSERT_TRUE(StepUntil([&] { return seq->marks.size() >= 2; }, 3)) << "it ends at 0.5 s";
  // A wait can only end on a frame, so the time may be off by up to one frame.
  EXPECT_NEAR(seq->marks[0], 0.5, kFrame + 1e-6);
  EXPECT_DOUBLE_EQ(seq->marks[1], seq->marks[0]) << "the end-of-frame wait resumes in the same frame";
  // A quarter of a second is about 15 frames at this rate, so 20 leaves some slack.
  ASSERT_TRUE(StepUntil([&] { return seq->marks.size() == 3; }, 20));
  EXPECT_NEAR(seq->marks[2] - seq->marks[1], 0.25, kFrame + 1e-6);
}

}  // namespace
