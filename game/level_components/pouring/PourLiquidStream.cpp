/*
 * Answers each StartPour by playing the particle system, or does nothing when ps is unset.
 */
#include "game/level_components/pouring/PourLiquidStream.h"

void PourLiquidStream::StartPour() {
  if (eng::ParticleSystem* p = ps.Get()) p->Play();
}

ENG_REGISTER(PourLiquidStream);
