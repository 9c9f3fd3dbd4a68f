#include "game/core/levelplay/LevelManagerImp.h"

#include "game/core/levelplay/LevelCamera.h"

void LevelManagerImp::Awake() {
  SetInstance(this);
  SetUpCamera();
  SetGameplayActive(false);
}

void LevelManagerImp::SetUpCamera() {
  eng::Camera* level = camera.Get();
  if (!level) return;
  LevelCamera::CopyToMainCamera(*level, true);
  if (LevelCamera::MainCameraOfGame()) level->SetEnabled(false);
}

void LevelManagerImp::SetGameplayActive(bool active) {
  for (auto& obj : listNeedToActive)
    if (eng::GameObject* go = obj.Get()) go->SetActive(active);
}

void LevelManagerImp::StartLevel() { SetGameplayActive(true); }
void LevelManagerImp::OnSetResult() { SetGameplayActive(false); }
void LevelManagerImp::OnDestroy() { LevelCamera::ResetMainFieldOfView(); }

ENG_REGISTER(LevelManagerImp);
