#pragma once
#include "game/core/levelplay/LevelManagerImp.h"

// As LevelManagerImp, but the level's own camera keeps rendering after set-up.
class LevelManagerSpecialCamera : public LevelManagerImp {
  ENG_REFLECT(LevelManagerSpecialCamera, LevelManagerImp);

 public:
  void SetUpCamera() override;
};
