/*
 * Only registers the type with the engine; no behaviour is defined here.
 */
#include "game/level_components/particles/KineOffOnParticle.h"

ENG_REGISTER(KineOffOnParticle);
