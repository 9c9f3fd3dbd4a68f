/*
 * Registers the component with the engine; no behaviour is added here.
 */
#include "game/level_components/crowd/BarMovePeople.h"

#include "engine/ui/Image.h"

ENG_REGISTER(BarMovePeople);
