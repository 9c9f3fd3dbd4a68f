/*
 * Only registers the type; the collision handling is inherited from OnCollisionEvent.
 */
#include "game/level_components/events/OnCollisionEventPerTime.h"

ENG_REGISTER(OnCollisionEventPerTime);
