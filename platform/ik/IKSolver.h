#pragma once
// Base of the IK solvers: while enabled, the IK system calls Solve() once per frame in the IK
// phase (after tweens and animators, before LateUpdate), in the order the solvers were enabled.
// Before the animators of that frame it calls FixTransforms(): a solver that puts its bones back
// to a default pose does it there, so it solves from the pose the animators have just written.
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace plat {

class IKSolver : public eng::Behaviour {
  ENG_REFLECT(IKSolver, eng::Behaviour);

 public:
  virtual void Solve() = 0;
  virtual void FixTransforms() {}

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace plat
