#pragma once
// A tilted container that re-plays its particle stream on every pour.
#include "engine/particles/ParticleSystem.h"
#include "game/level_components/pouring/PourDetectorAbstract.h"

class PourLiquidStream : public PourDetectorAbstract {
  ENG_REFLECT(PourLiquidStream, PourDetectorAbstract, FIELDS(ps));

 public:
  eng::Ref<eng::ParticleSystem> ps;

 protected:
  void StartPour() override;
};
