/*
 * Re-enables the level camera after the base set-up may have disabled it.
 */
#include "game/core/levelplay/LevelManagerLevelCamera.h"

void LevelManagerSpecialCamera::SetUpCamera() {
  LevelManagerImp::SetUpCamera();
  if (eng::Camera* level = camera.Get()) level->SetEnabled(true);
}

ENG_REGISTER(LevelManagerSpecialCamera);
