/*
 * Registers the type; the throw itself is in ThrowProjectileBase.
 */
#include "game/level_components/throwing/ThrowProjectileOld.h"

ENG_REGISTER(ThrowProjectileOld);
