// Cost of advancing one active tween by one frame: 1,000 tweens stepped per iteration.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Arg 0: float value tweens through a getter and a setter (fills, fades, counters);
// arg 1: world moves of 1,000 root transforms.
void BM_TweenUpdate(benchmark::State& state) {
  eng::World::Reset();
  eng::DOTween::Init().SetCapacity(kTweens, 10);
  const bool moves = state.range(0) == 1;
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    // Endless yoyo loops keep every tween active for the whole run.
    if (moves) {
      eng::Transform* t = eng::GameObject::Create("Moved")->transform();
      eng::DOMove(t, eng::Vector3(1.0f, 2.0f, 3.0f), 0.5f + 0.001f * i).SetLoops(-1, eng::LoopType::Yoyo);
    } else {
      float* v = &values[i];
      eng::DOTween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * i)
          .SetLoops(-1, eng::LoopType::Yoyo);
    }
  }
  eng::TweenSystem& system = eng::TweenSystem::Get();
  for (int i = 0; i < 60; ++i) system.Update(kFrame, kFrame);  // startups done
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    system.Update(kFrame, kFrame);
    ++frames;
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(frames * kTweens);
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(frames * kTweens), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.SetLabel(moves ? "1000 moves" : "1000 float tweens");
  eng::World::Reset();
}
BENCHMARK(BM_TweenUpdate)->ArgName("moves")->Arg(0)->Arg(1);

}  // namespace
