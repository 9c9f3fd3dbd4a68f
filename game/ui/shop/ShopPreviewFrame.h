#pragma once
// Frames the level's arm for the shop: the level's camera is placed for play, so the arm's hand
// (where hats and masks go) may sit behind the shop's panel or off screen. While the shop is
// open the camera slides, without turning, until the hand is at a point of the window left
// above the panel; closing the shop puts it back.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng
class LevelManager;

class ShopPreviewFrame {
 public:
  // `at` is the viewport point (0..1, origin bottom-left) the hand should show at.
  void Frame(eng::Camera* camera, eng::Transform* hand, eng::Vector2 at);
  // Back where it was, unless the level has changed since (the new level placed the camera).
  void Restore();
  bool framed() const { return camera_ != nullptr; }

 private:
  eng::Camera* camera_ = nullptr;
  LevelManager* level_ = nullptr;
  eng::Vector3 position_;
};
