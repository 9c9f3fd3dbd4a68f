#pragma once
#include "game/core/levelplay/LevelManagerImp.h"

// The same behaviour as LevelManagerImp with a camera set-up of its own.
class LevelManagerTest : public LevelManagerImp {
  ENG_REFLECT(LevelManagerTest, LevelManagerImp);
};
