/*
 * Registers the shop entry type with the engine's reflection.
 */
#include "game/meta/DataShop.h"

ENG_REGISTER(DataShop);
