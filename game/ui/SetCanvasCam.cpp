/*
 * Looks up the game manager's camera once on Awake and leaves the canvas unchanged if manager,
 * camera or canvas is missing.
 */
#include "game/ui/SetCanvasCam.h"

#include "engine/ui/Canvas.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/CameraController.h"

void SetCanvasCam::Awake() {
  GameManager* gm = GameManager::Instance();
  CameraController* cc = gm ? gm->MainCamera() : nullptr;
  if (auto* canvas = GetComponent<eng::Canvas>(); canvas && cc) canvas->SetWorldCamera(cc->GetCamera());
}

ENG_REGISTER(SetCanvasCam);
