#pragma once
// A glass under a stream that runs particleEvent, instead of counting, the first time it is full.
#include "engine/serialize/EventList.h"
#include "game/level_components/particles/LiquidShaderOnParticle.h"

class LiquidShaderOnParticleWithEvent : public LiquidShaderOnParticle {
  ENG_REFLECT(LiquidShaderOnParticleWithEvent, LiquidShaderOnParticle, FIELDS(particleEvent));

 public:
  eng::EventList particleEvent;

 protected:
  void OnFull() override { particleEvent.Invoke(); }
};
