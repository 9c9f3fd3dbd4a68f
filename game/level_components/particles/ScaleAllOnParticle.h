#pragma once
// A plant watered by a stream: it grows evenly and rises by half its growth (with the default
// factor) until its local scale y passes maxScale; the next report then switches its first
// collider off and counts one success.
#include "game/level_components/particles/ParticleGrowth.h"

class ScaleAllOnParticle : public ParticleGrowth {
  ENG_REFLECT(ScaleAllOnParticle, ParticleGrowth, FIELDS(maxScale));

 public:
  float maxScale = 1.5f;

 protected:
  // positionAmount is read as a factor of scaleAmount.
  float FirstPositionStep() const override { return scaleAmount * positionAmount; }
  bool BeforeGrowth() override;
  bool GrowsEvenly() const override { return true; }
};
