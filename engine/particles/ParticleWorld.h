#pragma once
// Steps every active particle system once per fixed step, right after the physics step and
// its contact reports, then delivers the particle collision reports and stop notifications.
#include <vector>

#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Ref.h"

namespace eng {

class ParticleSystem;

class ParticleWorld final : public EngineSystem {
 public:
  static ParticleWorld& Get();
  static ParticleWorld* Find();

  void OnAfterFixedStep(float dt) override;

  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  size_t systemCount() const { return systems_.size(); }

 private:
  std::vector<ParticleSystem*> systems_;
  std::vector<Ref<ParticleSystem>> snapshot_;  // callbacks may add or remove systems
};

}  // namespace eng
