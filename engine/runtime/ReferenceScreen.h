#pragma once
// The 1080x1920 portrait reference screen, letterboxed into the window: the game (cameras and UI)
// draws inside GameRect and bars fill the rest. Screen pixels have their origin bottom-left.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class ReferenceScreen {
 public:
  static constexpr float width = 1080.0f;
  static constexpr float height = 1920.0f;
  // The game's area in screen pixels (Screen::width x Screen::height), centred.
  static Rect GameRect();
  static Rect GameRect(int screenWidth, int screenHeight);
  // Screen pixels per reference pixel.
  static float Scale();
  static Vector2 ScreenToReference(Vector2 screenPoint);
  static Vector2 ReferenceToScreen(Vector2 referencePoint);
};

}  // namespace eng
