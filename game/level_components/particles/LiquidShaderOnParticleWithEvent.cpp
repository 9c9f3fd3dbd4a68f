/*
 * Registers the type; its behaviour is the OnFull() override in the header.
 */
#include "game/level_components/particles/LiquidShaderOnParticleWithEvent.h"

ENG_REGISTER(LiquidShaderOnParticleWithEvent);
