/*
 * Passes every particle report to the subclass's InvokeEvent, dropping the reported object.
 */
#include "game/level_components/events/ParticleCollisionAbstract.h"

void ParticleCollisionAbstract::OnParticleCollision(eng::GameObject&) { InvokeEvent(); }

ENG_REGISTER(ParticleCollisionAbstract);
