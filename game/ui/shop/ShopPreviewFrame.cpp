#include "game/ui/shop/ShopPreviewFrame.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Transform.h"
#include "game/core/levelplay/LevelManager.h"

void ShopPreviewFrame::Frame(eng::Camera* camera, eng::Transform* hand, eng::Vector2 at) {
  Restore();
  if (!camera || !hand) return;
  const eng::Vector3 seen = camera->WorldToViewportPoint(hand->position());
  if (seen.z <= 0.0f) return;  // behind the camera: nothing sensible to slide to
  camera_ = camera;
  level_ = LevelManager::Instance();
  position_ = camera->transform()->position();
  // The world point now shown at `at`, at the hand's depth, is where the hand must come to.
  const eng::Vector3 target = camera->ViewportToWorldPoint({at.x, at.y, seen.z});
  camera->transform()->SetPosition(position_ + (hand->position() - target));
}

void ShopPreviewFrame::Restore() {
  if (camera_ && level_ == LevelManager::Instance()) camera_->transform()->SetPosition(position_);
  camera_ = nullptr;
  level_ = nullptr;
}
