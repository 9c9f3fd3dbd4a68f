/*
 * Registers the component with the engine; its behaviour is inline in the header.
 */
#include "game/level_components/reactions/EventOnEnable.h"

ENG_REGISTER(EventOnEnable);
