#pragma once
// One UI hit under a screen point.
#include "engine/math/Vector2.h"

namespace eng {

class GameObject;
class Graphic;
class Canvas;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;   // the top-level canvas the graphic draws with
  int depth = 0;              // draw position: higher is drawn later (on top)
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

}  // namespace eng
