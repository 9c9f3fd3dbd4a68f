/*
 * Keeps the enabled solvers in a list walked twice per frame: IKPoseFixSystem's earlier slot
 * restores their bones, and IKSystem's own slot solves.
 */
#include "platform/ik/IKSystem.h"

#include <algorithm>

#include "engine/runtime/World.h"
#include "platform/ik/IKSolver.h"

namespace plat {

IKSystem& IKSystem::Get() {
  eng::World& world = eng::World::Get();
  // Called for its side effect, so that the pose-fix slot exists alongside the solver list.
  world.GetSystem<IKPoseFixSystem>();
  return world.GetSystem<IKSystem>();
}

IKSystem* IKSystem::Find() {
  eng::World* world = eng::World::TryGet();
  return world && !world->tearingDown() ? world->FindSystem<IKSystem>() : nullptr;
}

void IKSystem::Add(IKSolver* solver) {
  // A solver listed twice would solve twice per frame.
  for (const auto& s : solvers_)
    if (s.Get() == solver) return;
  solvers_.emplace_back(solver);
}

void IKSystem::Remove(IKSolver* solver) {
  std::erase_if(solvers_, [solver](const eng::Ref<IKSolver>& s) { return s.Get() == solver || !s; });
}

void IKSystem::OnAnimate(float) {
  // By index: a solver may be added while others run (a copy made in a callback).
  for (size_t i = 0; i < solvers_.size(); ++i)
    if (IKSolver* s = solvers_[i].Get(); s && s->isActiveAndEnabled()) s->Solve();
  // Dead entries are swept after the loop, since erasing inside it would shift the indices.
  std::erase_if(solvers_, [](const eng::Ref<IKSolver>& s) { return !s; });
}

void IKSystem::FixTransforms() {
  for (size_t i = 0; i < solvers_.size(); ++i)
    if (IKSolver* s = solvers_[i].Get(); s && s->isActiveAndEnabled()) s->FixTransforms();
}

void IKPoseFixSystem::OnAnimate(float) {
  if (IKSystem* ik = IKSystem::Find()) ik->FixTransforms();
}

}  // namespace plat
