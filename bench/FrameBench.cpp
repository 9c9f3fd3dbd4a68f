#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/World.h"

namespace {

class Idle : public eng::MonoBehaviour {
 public:
  void Update() override {}
};

// One frame of 1,000 behaviours that do nothing: the fixed cost of the frame loop.
void BM_EmptyFrame(benchmark::State& state) {
  eng::World::Reset();
  for (int i = 0; i < 1000; ++i) eng::GameObject::Create("Idle")->AddComponent<Idle>();
  for (int i = 0; i < 120; ++i) eng::World::Get().Frame(1.0f / 60.0f);  // reach steady state
  uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    eng::World::Get().Frame(1.0f / 60.0f);
    ++frames;
  }
  uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  eng::World::Reset();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
