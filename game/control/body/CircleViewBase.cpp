/*
 * Swaps the two looks by pointer state, then pins both anchors of the rect to the viewport
 * position of ViewPoint, so the circle tracks a world point.
 */
#include "game/control/body/CircleViewBase.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/levelplay/LevelCamera.h"

void CircleViewBase::OnEnable() {
  if (cam) return;
  eng::Camera* main = LevelCamera::MainCameraOfGame();
  cam = main ? main : eng::Camera::main();
  rectTrf = dynamic_cast<eng::RectTransform*>(transform());
}

void CircleViewBase::ShowLook(bool held) {
  if (circleNor) circleNor->SetActive(!held);
  if (circleInteract) circleInteract->SetActive(held);
}

void CircleViewBase::Update() {
  const bool held = eng::Input::GetMouseButton(0);
  ShowLook(held);
  if (held && !OnHeld()) return;
  // handTrf is checked before ViewPoint runs, because CircleView and CircleWristView read it
  // without a test.
  if (!cam || !rectTrf || !handTrf) return;
  const eng::Vector3 v = cam->WorldToViewportPoint(ViewPoint());
  rectTrf->SetAnchorMin({v.x, v.y});
  rectTrf->SetAnchorMax({v.x, v.y});
}

ENG_REGISTER(CircleViewBase);
