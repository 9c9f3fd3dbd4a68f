#pragma once
#include "game/core/levelplay/LevelManagerImp.h"

// As LevelManagerImp, but the level's own camera keeps rendering after set-up. The type keeps
// the name level files give it; the file is named for what it does.
class LevelManagerSpecialCamera : public LevelManagerImp {
  ENG_REFLECT(LevelManagerSpecialCamera, LevelManagerImp);

 public:
  void SetUpCamera() override;
};
