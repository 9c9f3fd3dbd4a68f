// Cost of one full-body solve: one biped, all five effectors (body, both hands, both feet)
// pulled to goals that move every iteration so nothing is cached between solves.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/runtime/World.h"
#include "platform/ik/FullBodyBipedIK.h"
#include "tests/platform/ik/BipedRig.h"

namespace {

void BM_FullBodyIK(benchmark::State& state) {
  eng::World::Reset();
  plat::test::BipedRig rig;
  rig.ik->leftHand.rotationWeight = 1.0f;
  rig.ik->rightFoot.rotationWeight = 1.0f;
  rig.ik->body.rotationWeight = 0.5f;
  const eng::Vector3 hands[] = {rig.leftHandGoal->position(), rig.rightHandGoal->position()};
  const eng::Vector3 feet[] = {rig.leftFootGoal->position(), rig.rightFootGoal->position()};
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.01f;
    const float s = std::sin(t), c = std::cos(t);
    rig.body->SetPosition({0.1f * s, 1.0f - 0.1f * std::fabs(c), 0.05f * c});
    rig.leftHandGoal->SetPosition(hands[0] + eng::Vector3(-0.1f * c, 0.4f * s, 0.2f));
    rig.rightHandGoal->SetPosition(hands[1] + eng::Vector3(0.1f * s, -0.3f * c, 0.25f));
    rig.leftFootGoal->SetPosition(feet[0] + eng::Vector3(0, 0.2f * std::fabs(s), 0.1f * c));
    rig.rightFootGoal->SetPosition(feet[1] + eng::Vector3(0.05f * s, 0, -0.1f * c));
    rig.ik->Solve();
    benchmark::DoNotOptimize(rig.ik->leftArm.tip->position());
  }
  eng::World::Reset();
}
BENCHMARK(BM_FullBodyIK)->Unit(benchmark::kMicrosecond);

}  // namespace
