/*
 * Covers what concerns the tween system as a whole and not a single tween: its capacity, its place
 * in the frame and its memory use. The first two tests drive whole engine frames through Step. The
 * allocation test calls TweenSystem::Update directly, so that the counter sees the work of the
 * tweens and not of the rest of a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenTestKit.h"
#include "tests/support/AllocationCounter.h"

namespace eng::test {
namespace {

class TweenSystemTest : public TweenTest {};

TEST_F(TweenSystemTest, GrowingPastTheCapacityWarnsOnceAndGoesOn) {
  DOTween::Init().SetCapacity(3, 1);
  // The tweens keep references to the elements, so the vector gets its full size here and must not
  // grow while they live.
  std::vector<float> values(8, 0.0f);
  for (float& v : values) DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f);
  int calls = 0;
  // With a sequence capacity of 1 these go past the second limit too, yet the count below still
  // allows one warning in total.
  for (int i = 0; i < 3; ++i) DOTween::Sequence().AppendCallback([&] { ++calls; });
  int warnings = 0;
  // rfind with position 0 can match at the very start only, so this adds 1 for each warning that
  // begins with the prefix.
  for (const auto& e : log.Entries()) warnings += e.type == LogType::Warning && e.message.rfind("TWEEN: ", 0) == 0;
  EXPECT_EQ(warnings, 1) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Warning, "TWEEN: more than 3 tweeners are alive at once"));
  Step(30);
  for (float v : values) EXPECT_EQ(v, 1.0f) << "every tween past the capacity still runs";
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenSystemTest, RunsInTheAnimatePhaseBeforeLateUpdate) {
  struct Probe : MonoBehaviour {
    Transform* watched = nullptr;
    float seenInUpdate = -1.0f, seenInLateUpdate = -1.0f;
    void Update() override { seenInUpdate = watched->position().x; }
    void LateUpdate() override { seenInLateUpdate = watched->position().x; }
  };
  Transform* t = MakeTransform();
  auto* probe = t->gameObject()->AddComponent<Probe>();
  probe->watched = t;
  Step(1);  // Start
  // The tween lasts exactly one frame. In that frame Update still reads 0, the tween then writes
  // 1, and LateUpdate reads it.
  DOMoveX(t, 1.0f, 1.0f / 60.0f);
  Step(1);
  EXPECT_EQ(probe->seenInUpdate, 0.0f);
  EXPECT_EQ(probe->seenInLateUpdate, 1.0f) << "LateUpdate sees this frame's tween values";
  EXPECT_EQ(TweenSystem::Get().order(), 100);
}

TEST_F(TweenSystemTest, SteadyStateUpdateAllocatesNothing) {
  DOTween::SetTweensCapacity(300, 50);
  std::vector<Transform*> objects;
  for (int i = 0; i < 20; ++i) objects.push_back(MakeTransform());
  std::vector<float> values(100, 0.0f);
  long ticks = 0;
  // Callbacks with captures too big for std::function's inline buffer: allocated once, here.
  struct Big {
    long* counter;
    double padding[4];
  };
  for (float& v : values)
    DOTween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.7f)
        .SetLoops(-1, LoopType::Yoyo)
        .OnUpdate([big = Big{&ticks, {}}] { ++*big.counter; });
  for (Transform* t : objects) {
    DOMove(t, Vector3(1.0f, 2.0f, 3.0f), 0.9f).SetLoops(-1, LoopType::Incremental);
    DORotate(t, Vector3(0.0f, 180.0f, 0.0f), 1.1f).SetLoops(-1);
    DOPunchScale(t, Vector3::one(), 0.8f).SetLoops(-1);
    DOLocalPath(t, std::vector<Vector3>{Vector3::one(), Vector3::up()}, 1.3f).SetLoops(-1);
    DOTween::Sequence()
        .Append(DOScaleX(t, 2.0f, 0.3f))
        .AppendCallback([&ticks] { ++ticks; })
        .Join(DOScaleY(t, 2.0f, 0.4f))
        .SetLoops(-1, LoopType::Yoyo);
  }
  DOVirtual::DelayedCall(0.25f, [&ticks] { ++ticks; }).SetLoops(-1);
  TweenSystem& system = TweenSystem::Get();
  // 120 updates are 2 s, longer than the longest single loop here (1.3 s), so work done once at a
  // start or at a first loop end is over before counting begins.
  for (int i = 0; i < 120; ++i) system.Update(1.0f / 60.0f, 1.0f / 60.0f);  // warm up: startups, first loops
  const long before = eng::test::ThreadAllocations();
  for (int i = 0; i < 600; ++i) system.Update(1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(eng::test::ThreadAllocations() - before, 0) << "allocations while advancing " << DOTween::TotalPlayingTweens() << " tweens";
  // The 100 value tweens alone call OnUpdate 100 * 720 = 72000 times, warm-up included, so a tween
  // that silently stopped would not go unnoticed.
  EXPECT_GT(ticks, 60000) << "the callbacks ran";
  static std::unique_ptr<int> probe;  // the counter must see allocations for this to mean anything
  const long check = eng::test::ThreadAllocations();
  probe = std::make_unique<int>(1);
  EXPECT_GT(eng::test::ThreadAllocations(), check);
}

}  // namespace
}  // namespace eng::test
