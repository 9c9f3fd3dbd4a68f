#pragma once
// Runs every enabled IK solver once per frame in the animate phase, after tweens (order 100)
// and animators (200), in the order the solvers were enabled; between the two, the solvers fix
// their bones back to their default pose (IKPoseFixSystem). Made on first use by the solvers.
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Ref.h"

namespace plat {

class IKSolver;

class IKSystem final : public eng::EngineSystem {
 public:
  static constexpr int kOrder = 300;

  // The live system in the current world, made on first use.
  static IKSystem& Get();
  // The live system, or null when no solver has made one (or the world is going away).
  static IKSystem* Find();

  void Add(IKSolver* solver);
  void Remove(IKSolver* solver);
  size_t solverCount() const { return solvers_.size(); }

  int order() const override { return kOrder; }
  void OnAnimate(float) override;
  void FixTransforms();

 private:
  std::vector<eng::Ref<IKSolver>> solvers_;
};

// The animate-phase slot after the tweens and before the animators where solvers fix their pose.
class IKPoseFixSystem final : public eng::EngineSystem {
 public:
  static constexpr int kOrder = 150;
  int order() const override { return kOrder; }
  void OnAnimate(float) override;
};

}  // namespace plat
