/*
 * Keeps the list of registered particle systems and, after each fixed step, runs three passes over
 * it: simulation, hit reports, stop actions.
 */
#include "engine/particles/ParticleWorld.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/World.h"

namespace eng {

ParticleWorld& ParticleWorld::Get() { return World::Get().GetSystem<ParticleWorld>(); }

ParticleWorld* ParticleWorld::Find() {
  World* w = World::TryGet();
  return w ? w->FindSystem<ParticleWorld>() : nullptr;
}

void ParticleWorld::Register(ParticleSystem* system) {
  // A second registration is ignored; otherwise the system would be stepped twice.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void ParticleWorld::Unregister(ParticleSystem* system) { std::erase(systems_, system); }

void ParticleWorld::OnAfterFixedStep(float dt) {
  for (ParticleSystem* s : systems_) s->Simulate(dt);
  snapshot_.clear();
  // Scripts run from here on and may change systems_, so the later passes walk references that are
  // resolved at each use.
  for (ParticleSystem* s : systems_) snapshot_.push_back(s);
  for (const Ref<ParticleSystem>& s : snapshot_)
    if (ParticleSystem* p = s.Get()) p->DeliverHits();
  for (const Ref<ParticleSystem>& s : snapshot_)
    if (ParticleSystem* p = s.Get()) p->FinishIfDone();
}

}  // namespace eng
