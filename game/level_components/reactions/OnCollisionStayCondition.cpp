/*
 * Registers the component; its empty handler sits in the header.
 */
#include "game/level_components/reactions/OnCollisionStayCondition.h"

ENG_REGISTER(OnCollisionStayCondition);
