// Registers the marker component for scene files.
#include "game/audio/LevelSoundPlayer.h"
