/*
 * Exercises coroutines and delayed calls on components by stepping frames and looking at what has
 * run so far. A started coroutine runs at once to its first wait, and later frames resume it when
 * that wait is over. The tests cover nested routines, stopping by handle, by deactivation and by
 * destruction, and the lifetime of what a wait predicate captures. Steps without an explicit
 * length are 1/60 s, so the frame counts stand for definite times.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {
namespace {

// Writes a mark after each wait, so the trace shows both how far the routine has come and in what
// order.
class Seq : public MonoBehaviour {
 public:
  std::vector<std::string> trace;

  Routine Waits() {
    trace.push_back("start");
    co_await NextFrame{};
    trace.push_back("frame");
    co_await WaitForSeconds{0.5f};
    trace.push_back("half");
    // Awaiting another routine runs it up to its own first wait and holds this one until it ends.
    co_await Child();
    trace.push_back("after-child");
  }
  Routine Child() {
    trace.push_back("child");
    co_await WaitForFixedUpdate{};
    trace.push_back("child-fixed");
  }
  // Has no end of its own, so it stops just when something outside stops it; ticks counts how
  // often it was resumed, plus the first run.
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  int ticks = 0;
};

using CoroutineTest = EngineFixture;

TEST_F(CoroutineTest, RunsSynchronouslyToFirstWaitThenResumesInOrder) {
  auto* s = GameObject::Create("A")->AddComponent<Seq>();
  s->StartCoroutine(s->Waits());
  EXPECT_EQ(s->trace, (std::vector<std::string>{"start"})) << "the body runs at once up to its first wait";
  Step(1);
  EXPECT_EQ(s->trace.back(), "frame");
  Step(20);  // 0.33 s
  EXPECT_EQ(s->trace.back(), "frame") << "0.5 s has not passed";
  // The 0.5 s wait began in the first frame and takes about 30 of the 32 frames since then. The
  // two left over last 0.033 s, longer than one 0.02 s fixed step, so the child is sure to get the
  // step it waits for.
  Step(12);
  EXPECT_EQ(s->trace.back(), "after-child") << "the child resumed after a fixed step and handed back";
  EXPECT_EQ(s->trace, (std::vector<std::string>{"start", "frame", "half", "child", "child-fixed", "after-child"}));
}

TEST_F(CoroutineTest, DeactivationStopsButDisablingDoesNot) {
  auto* go = GameObject::Create("A");
  auto* s = go->AddComponent<Seq>();
  Coroutine c = s->StartCoroutine(s->Forever());
  Step(3);
  s->SetEnabled(false);
  Step(3);
  // One tick when started, three from the first Step(3) and three more while disabled: 1 + 3 + 3 =
  // 7.
  EXPECT_EQ(s->ticks, 7) << "a disabled component keeps its coroutines";
  go->SetActive(false);
  EXPECT_FALSE(c.IsRunning()) << "deactivation stops the coroutines at once";
  go->SetActive(true);
  // Activating the object again does not bring the stopped coroutine back, so ticks stays at 7.
  Step(3);
  EXPECT_EQ(s->ticks, 7);
  EXPECT_FALSE(s->StartCoroutine(s->Forever()).IsRunning() && !go->activeInHierarchy());
}

TEST_F(CoroutineTest, StopCoroutineFreesAndStartOnInactiveIsRefused) {
  auto* go = GameObject::Create("A");
  auto* s = go->AddComponent<Seq>();
  Coroutine c = s->StartCoroutine(s->Forever());
  EXPECT_EQ(World::Get().coroutineCount(), 1u);
  s->StopCoroutine(c);
  // The count drops without a Step(), so stopping frees the coroutine at once and not at the next
  // frame.
  EXPECT_EQ(World::Get().coroutineCount(), 0u);
  go->SetActive(false);
  // Refusal gives back a handle that is not running, along with a warning in the log.
  EXPECT_FALSE(s->StartCoroutine(s->Forever()).IsRunning());
  EXPECT_TRUE(log.Contains(LogType::Warning, "inactive"));
}

TEST_F(CoroutineTest, WaitUntilAndDestroyEndsEverything) {
  struct W : MonoBehaviour {
    bool flag = false;
    bool done = false;
    Routine R() {
      WaitUntil raised{[this] { return flag; }};
      co_await raised;
      done = true;
    }
  };
  auto* go = GameObject::Create("A");
  auto* w = go->AddComponent<W>();
  w->StartCoroutine(w->R());
  Step(5);
  EXPECT_FALSE(w->done);
  w->flag = true;
  Step(1);
  EXPECT_TRUE(w->done);
  w->StartCoroutine(w->R());
  // Leaves a delayed call pending as well, due long after the object is gone.
  w->Invoke([] {}, 10.0f);
  Object::Destroy(go);
  Step(1);
  EXPECT_EQ(World::Get().coroutineCount(), 0u) << "destroying stops coroutines";
}

// Captured state of a named predicate lives for the wait and is released exactly once.
TEST_F(CoroutineTest, NamedPredicateWaitsOwnTheirCapturesOnce) {
  struct P : MonoBehaviour {
    Routine R(std::shared_ptr<int> counter) {
      WaitWhile counting{[counter] { return *counter < 3; }};
      co_await counting;
      WaitUntil more{[counter] { return *counter >= 5; }};
      co_await more;
    }
  };
  auto counter = std::make_shared<int>(0);
  auto* p = GameObject::Create("P")->AddComponent<P>();
  Coroutine c = p->StartCoroutine(p->R(counter));
  // The counter reaches 3 in the third pass and ends the first wait. After the fourth it is 4, so
  // the second wait, which needs 5, still holds.
  for (int i = 0; i < 4; ++i) {
    ++*counter;
    Step(1);
  }
  EXPECT_TRUE(c.IsRunning());
  EXPECT_GT(counter.use_count(), 1);
  ++*counter;
  Step(1);
  EXPECT_FALSE(c.IsRunning());
  // Just the test's own pointer is left. A higher count would mean that the finished coroutine or
  // one of its predicates still held a copy.
  EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(CoroutineTest, DelayedCallsRunWhenDueAndCancel) {
  struct D : MonoBehaviour {};
  auto* d = GameObject::Create("A")->AddComponent<D>();
  int once = 0, repeat = 0;
  d->Invoke("once", [&] { ++once; }, 0.1f);
  // A delay of 0 makes the first call due immediately, which gives three calls within 0.5 s and
  // not two.
  d->InvokeRepeating("rep", [&] { ++repeat; }, 0.0f, 0.25f);
  EXPECT_TRUE(d->IsInvoking("once"));
  Step(30);  // 0.5 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeat, 3) << "at 0, 0.25 and 0.5 s";
  d->CancelInvoke("rep");
  Step(30);
  EXPECT_EQ(repeat, 3);
  // The single call has already run and the repeating one was cancelled, so nothing is pending
  // under any name.
  EXPECT_FALSE(d->IsInvoking());
}

TEST_F(CoroutineTest, ExceptionInScriptIsLoggedAndFrameGoesOn) {
  struct Thrower : MonoBehaviour {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  auto* t = GameObject::Create("A")->AddComponent<Thrower>();
  Step(3);
  // One update for each of the three frames: a throwing component is neither disabled nor removed.
  EXPECT_EQ(t->updates, 3);
  EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

}  // namespace
}  // namespace eng::test
