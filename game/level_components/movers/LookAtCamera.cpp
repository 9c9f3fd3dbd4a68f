/*
 * Looks the camera up once at Start, through the game manager or else the engine, then copies its
 * forward direction each frame; without a camera the rotation is left alone.
 */
#include "game/level_components/movers/LookAtCamera.h"

#include "engine/render/Camera.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/CameraController.h"

void LookAtCamera::Start() {
  GameManager* gm = GameManager::Instance();
  CameraController* cc = gm ? gm->MainCamera() : nullptr;
  eng::Camera* cam = cc ? cc->GetCamera() : nullptr;
  if (!cam) cam = eng::Camera::main();  // a level played on its own
  if (cam) camera = cam->transform();
}

void LookAtCamera::Update() {
  if (eng::Transform* cam = camera.Get()) transform()->SetForward(cam->forward());
}

ENG_REGISTER(LookAtCamera);
