/*
 * Registers the marker component with the engine's reflection; adds no behaviour.
 */
#include "game/audio/LevelSoundPlayer.h"

ENG_REGISTER(LevelSoundPlayer);
