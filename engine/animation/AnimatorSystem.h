#pragma once
// Advances every enabled animator once per frame in the animate phase: after tweens (order
// 100), before the IK solvers (300), in the order the animators were enabled.
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Ref.h"

namespace eng {

class Animator;

class AnimatorSystem final : public EngineSystem {
 public:
  static constexpr int kOrder = 200;

  static AnimatorSystem& Get();
  // The live system, or null when no animator has made one (or the world is going away).
  static AnimatorSystem* Find();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  size_t animatorCount() const { return animators_.size(); }

  int order() const override { return kOrder; }
  void OnAnimate(float scaledDelta) override;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace eng
