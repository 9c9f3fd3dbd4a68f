/*
 * Registers a level manager type that adds no members to its base.
 */
#include "game/core/levelplay/LevelManagerTest.h"

ENG_REGISTER(LevelManagerTest);
