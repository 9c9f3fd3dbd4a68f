/*
 * Frames the game's main camera from the level's own camera and switches gameplay objects on and
 * off. Awake publishes the manager, sets up the camera and hides gameplay; StartLevel shows it,
 * OnSetResult hides it again, and OnDestroy resets the main field of view.
 */
#include "game/core/levelplay/LevelManagerImp.h"

#include "game/core/game/GameManager.h"
#include "game/core/levelplay/CameraController.h"

namespace {

eng::Camera* MainCameraOfGame() {
  GameManager* gm = GameManager::Instance();
  CameraController* cc = gm ? gm->MainCamera() : nullptr;
  return cc ? cc->GetCamera() : nullptr;
}

void ResetMainFieldOfView() {
  // A fixed value, not one remembered from before the level.
  if (eng::Camera* main = MainCameraOfGame()) main->SetFieldOfView(60.0f);
}

}  // namespace

void LevelManagerImp::CopyToMainCamera(eng::Camera& levelCamera, bool withBackground) {
  // Corrected before the copy, so the main camera receives the adjusted field of view.
  levelCamera.CorrectFieldOfView();
  eng::Camera* main = MainCameraOfGame();
  if (!main || main == &levelCamera) return;
  main->transform()->SetPositionAndRotation(levelCamera.transform()->position(), levelCamera.transform()->rotation());
  main->SetFieldOfView(levelCamera.fieldOfView());
  if (withBackground) main->SetBackgroundColor(levelCamera.backgroundColor());
}

void LevelManagerImp::Awake() {
  SetInstance(this);
  SetUpCamera();
  SetGameplayActive(false);
}

void LevelManagerImp::SetUpCamera() {
  eng::Camera* level = camera.Get();
  if (!level) return;
  CopyToMainCamera(*level, true);
  // Without a main camera the level camera stays as it is, since nothing else would take over its
  // view.
  if (MainCameraOfGame()) level->SetEnabled(false);
}

void LevelManagerImp::SetGameplayActive(bool active) {
  for (auto& obj : listNeedToActive)
    if (eng::GameObject* go = obj.Get()) go->SetActive(active);
}

void LevelManagerImp::StartLevel() { SetGameplayActive(true); }
void LevelManagerImp::OnSetResult() { SetGameplayActive(false); }
void LevelManagerImp::OnDestroy() { ResetMainFieldOfView(); }

void LevelManagerSpecialCamera::SetUpCamera() {
  LevelManagerImp::SetUpCamera();
  // Must follow the base set-up, which may just have disabled this camera.
  if (eng::Camera* level = camera.Get()) level->SetEnabled(true);
}

// Unlike a level, this neither corrects the field of view nor copies the background, and it leaves
// the scene camera's enabled state alone.
void LobbyManager::Awake() {
  SetInstance(this);
  if (eng::Camera* level = camera.Get()) {
    eng::Camera* main = MainCameraOfGame();
    if (main && main != level) {
      main->transform()->SetPositionAndRotation(level->transform()->position(), level->transform()->rotation());
      main->SetFieldOfView(level->fieldOfView());
    }
  }
}

void LobbyManager::OnDestroy() { ResetMainFieldOfView(); }

ENG_REGISTER(LevelManagerImp);
ENG_REGISTER(LevelManagerSpecialCamera);
ENG_REGISTER(LevelManagerTest);
ENG_REGISTER(LobbyManager);
