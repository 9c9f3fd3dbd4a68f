/*
 * Registers the type; the throw itself is in ThrowProjectileBase.
 */
#include "game/level_components/throwing/ThrowProjectile.h"

ENG_REGISTER(ThrowProjectile);
