/*
 * Keeps a list of animator references without duplicates and advances the enabled ones in list
 * order.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/runtime/World.h"

namespace eng {

AnimatorSystem& AnimatorSystem::Get() { return World::Get().GetSystem<AnimatorSystem>(); }

// Null while the world is absent or being torn down, so late callers have no system to touch.
AnimatorSystem* AnimatorSystem::Find() {
  World* world = World::TryGet();
  return world && !world->tearingDown() ? world->FindSystem<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator* animator) {
  for (const auto& a : animators_)
    if (a.Get() == animator) return;
  animators_.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  // Also sweeps out references whose animator is gone.
  std::erase_if(animators_, [animator](const Ref<Animator>& a) { return a.Get() == animator || !a; });
}

void AnimatorSystem::OnAnimate(float scaledDelta) {
  // By index: an animator may be enabled by a state behaviour while others advance.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i].Get(); a && a->isActiveAndEnabled()) a->Advance(scaledDelta);
  // Swept after the loop, since erasing inside it would shift entries still to be visited.
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace eng
