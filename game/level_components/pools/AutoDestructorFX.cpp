/*
 * Despawns the whole game object, not just this component, from the engine's stop callback.
 */
#include "game/level_components/pools/AutoDestructorFX.h"

#include "platform/pool/ObjectPool.h"

void AutoDestructorFX::OnParticleSystemStopped() { plat::ObjectPool::Despawn(gameObject()); }

ENG_REGISTER(AutoDestructorFX);
