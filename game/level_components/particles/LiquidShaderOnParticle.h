#pragma once
// A glass under a stream: every report is one fill step of its liquid (also past full); the
// first report that finds it full counts one success.
#include "game/level_components/events/ParticleCollisionAbstract.h"
#include "game/level_components/pouring/IncFillAmountShaderLiquid.h"

class LiquidShaderOnParticle : public ParticleCollisionAbstract {
  ENG_REFLECT(LiquidShaderOnParticle, ParticleCollisionAbstract, FIELDS(shaderLiquid, check));

 public:
  void InvokeEvent() override;

  eng::Ref<IncFillAmountShaderLiquid> shaderLiquid;
  bool check = false;

 protected:
  // What the first full report does.
  virtual void OnFull();
};
