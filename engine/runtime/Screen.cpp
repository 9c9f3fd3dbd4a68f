#include "engine/runtime/Screen.h"

#include <algorithm>

namespace eng {

int Screen::width_ = 540;
int Screen::height_ = 960;

void Screen::SetSize(int w, int h) {
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

float Screen::ReferenceScale() {
  // The reference screen is letterboxed into the window: the tighter axis decides.
  float sx = static_cast<float>(referenceWidth) / static_cast<float>(width_);
  float sy = static_cast<float>(referenceHeight) / static_cast<float>(height_);
  return std::max(sx, sy);
}

}  // namespace eng
