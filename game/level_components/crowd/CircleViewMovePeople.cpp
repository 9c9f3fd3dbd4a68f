/*
 * Awake caches the camera, rect and child image that the other methods use. Placement and styling
 * are separate calls, so a drag needs both SetCircleViewPosition and IsDragging to keep the circle
 * current.
 */
#include "game/level_components/crowd/CircleViewMovePeople.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/control/body/IKManager.h"
#include "game/core/levelplay/LevelCamera.h"

void CircleViewMovePeople::Awake() {
  eng::Camera* main = LevelCamera::MainCameraOfGame();
  // The game's main camera is preferred; the engine's is the fallback.
  cam = main ? main : eng::Camera::main();
  rectTrf = dynamic_cast<eng::RectTransform*>(transform());
  image = gameObject()->GetComponentInChildren<eng::Image>(true);
}

eng::Image* CircleViewMovePeople::GetImage() const { return image.Get(); }

void CircleViewMovePeople::SetCircleViewPosition(eng::Vector3 pos) {
  if (!cam || !rectTrf) return;
  const eng::Vector3 v = cam->WorldToViewportPoint(pos);
  // Viewport coordinates and anchors are both fractions, so a handle at mid-screen gives 0.5, 0.5.
  // Equal min and max anchors pin the circle to a point.
  rectTrf->SetAnchorMin({v.x, v.y});
  rectTrf->SetAnchorMax({v.x, v.y});
}

void CircleViewMovePeople::IsDragging(float percent) {
  IKManager* manager = IKManager::Instance();
  if (!manager) return;
  // Runs backwards from colorEnd: percent 0.25 is three quarters of the way to the arrival colour.
  if (image) image->SetColor(eng::Color::Lerp(manager->colorEnd, manager->colorBegin, percent));
  transform()->SetLocalScale(
      eng::Vector3::Lerp(manager->minCircleScaleOnDrag(), eng::Vector3::one(), eng::Mathf::Clamp01(percent)));
}

void CircleViewMovePeople::IsArrived(float time) {
  if (image) eng::DOFade(image.Get(), 0.0f, time);
}

ENG_REGISTER(CircleViewMovePeople);
