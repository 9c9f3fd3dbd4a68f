/*
 * Registers the type; ParticleGrowth applies the steps its overrides choose.
 */
#include "game/level_components/particles/ScaleYOnParticle.h"

ENG_REGISTER(ScaleYOnParticle);
