#include "game/core/levelplay/LevelCamera.h"

#include "engine/render/Camera.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/CameraController.h"

namespace LevelCamera {

eng::Camera* MainCameraOfGame() {
  GameManager* gm = GameManager::Instance();
  CameraController* cc = gm ? gm->MainCamera() : nullptr;
  return cc ? cc->GetCamera() : nullptr;
}

void CopyToMainCamera(eng::Camera& levelCamera, bool withBackground) {
  eng::Camera* main = MainCameraOfGame();
  if (!main || main == &levelCamera) return;
  main->transform()->SetPositionAndRotation(levelCamera.transform()->position(), levelCamera.transform()->rotation());
  main->SetFieldOfView(levelCamera.fieldOfView());
  if (withBackground) main->SetBackgroundColor(levelCamera.backgroundColor());
}

void ResetMainFieldOfView() {
  if (eng::Camera* main = MainCameraOfGame()) main->SetFieldOfView(60.0f);
}

}  // namespace LevelCamera
