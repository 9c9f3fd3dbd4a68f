/*
 * Registers the type; its behaviour is all inherited from InstancetiateProjectile.
 */
#include "game/level_components/throwing/InstancetiateProjectileOld.h"

ENG_REGISTER(InstancetiateProjectileOld);
