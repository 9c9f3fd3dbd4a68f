/*
 * Fits a fixed-size game area into the screen at one scale, centred, and converts points between
 * the two.
 */
#include "engine/runtime/ReferenceScreen.h"

#include <algorithm>

#include "engine/runtime/Screen.h"

namespace eng {

Rect ReferenceScreen::GameRect(int screenWidth, int screenHeight) {
  // Sizes below 1 count as 1, so the scale does not drop to zero and ScreenToReference can divide
  // by the result.
  float sw = static_cast<float>(std::max(1, screenWidth)), sh = static_cast<float>(std::max(1, screenHeight));
  // The smaller ratio lets both sides fit. A 100 by 200 area on a 400 by 400 screen would get s =
  // 2, so 200 by 400 with x = 100.
  float s = std::min(sw / width, sh / height);
  float w = width * s, h = height * s;
  return {(sw - w) * 0.5f, (sh - h) * 0.5f, w, h};
}

Rect ReferenceScreen::GameRect() { return GameRect(Screen::width(), Screen::height()); }

float ReferenceScreen::Scale() { return GameRect().width / width; }

Vector2 ReferenceScreen::ScreenToReference(Vector2 p) {
  Rect g = GameRect();
  // Not clamped: points in the side bars fall outside the reference area.
  return {(p.x - g.x) * width / g.width, (p.y - g.y) * height / g.height};
}

Vector2 ReferenceScreen::ReferenceToScreen(Vector2 p) {
  Rect g = GameRect();
  return {g.x + p.x * g.width / width, g.y + p.y * g.height / height};
}

}  // namespace eng
