/*
 * Registers the equipment reward type with the engine's reflection.
 */
#include "game/meta/RewardEndGame.h"

ENG_REGISTER(RewardEndGame);
