#pragma once
// Conversions between screen pixels (origin bottom-left) and UI rectangles, for screen-space
// and world-space canvases alike.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point in the rectangle's local space under a screen point. The camera is the one a
  // world-space canvas is seen through (null: the canvas's camera, else the main camera);
  // screen-space canvases need none. False when the rectangle's plane cannot be reached.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // Where a world point shows on screen (pixels): through the camera for world-space canvases.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace eng
