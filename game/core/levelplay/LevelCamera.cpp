/*
 * Finds the main camera through the level host and copies a level camera's framing onto it. If any
 * link in that chain is missing, the main camera is left alone.
 */
#include "game/core/levelplay/LevelCamera.h"

#include "engine/render/Camera.h"
#include "game/core/levelplay/CameraController.h"
#include "game/core/levelplay/ILevelHost.h"

namespace LevelCamera {

eng::Camera* MainCameraOfGame() {
  ILevelHost* host = ILevelHost::Current();
  CameraController* cc = host ? host->MainCamera() : nullptr;
  return cc ? cc->GetCamera() : nullptr;
}

void CopyToMainCamera(eng::Camera& levelCamera, bool withBackground) {
  // Done before the field of view is copied below, and even when there is no main camera.
  levelCamera.CorrectFieldOfView();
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
