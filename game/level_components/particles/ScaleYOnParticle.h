#pragma once
// Grows upward under a stream, without limit and without outcome: scale y by scaleAmount and
// the position by half of that per report, keeping its foot in place.
#include "game/level_components/particles/ParticleGrowth.h"

class ScaleYOnParticle : public ParticleGrowth {
  ENG_REFLECT(ScaleYOnParticle, ParticleGrowth);

 protected:
  float FirstPositionStep() const override { return scaleAmount * 0.5f; }
  bool GrowsEvenly() const override { return false; }
};
