// One whole-body character (the shipped template and its animator) advancing a frame at a time
// while it cross-fades between its states: the animator's per-frame cost.
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/Template.h"

namespace {

void BM_Animator(benchmark::State& state) {
  eng::World::Reset();
  eng::GameObject* character = eng::Instantiate(eng::LoadTemplate("templates/Character.json"));
  auto* animator = character->AddComponent<eng::Animator>();
  animator->SetController(eng::Asset<eng::AnimatorController>::Load("animations/CharacterAnimator.json"));
  const char* states[] = {"Idle", "Cheer", "Sad", "CheerFist", "HighFiveWait"};
  eng::Transform* arm = character->transform()->Find("Model/Armature/body_d/body_u/arm_l");
  int frame = 0;
  for (auto _ : state) {
    // A new 0.25 s cross-fade every half second: half the frames blend two states.
    if (frame++ % 30 == 0) animator->CrossFadeInFixedTime(states[(frame / 30) % 5], 0.25f);
    animator->Advance(1.0f / 60.0f);
    benchmark::DoNotOptimize(arm->localRotation());
  }
  eng::World::Reset();
}
BENCHMARK(BM_Animator)->Unit(benchmark::kMicrosecond);

}  // namespace
