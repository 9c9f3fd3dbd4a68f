#pragma once
// What a UI handler learns about the pointer: positions in screen pixels (origin bottom-left),
// the objects it entered, pressed and drags. Valid during the call it is passed to.
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class GameObject;

struct PointerEventData {
  int pointerId = -1;          // -1 the mouse, 0 the first finger
  Vector2 position;            // now
  Vector2 delta;               // since the last frame
  Vector2 pressPosition;       // where the press began
  GameObject* pointerEnter = nullptr;
  GameObject* pointerPress = nullptr;   // the object that took the press (gets up and click)
  GameObject* rawPointerPress = nullptr;
  GameObject* pointerDrag = nullptr;    // the object that takes drags
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace eng
