/*
 * Holds the drawable size, starting at 540x960 and never below 1x1.
 */
#include "engine/runtime/Screen.h"

#include <algorithm>

namespace eng {

int Screen::width_ = 540;
int Screen::height_ = 960;

void Screen::SetSize(int w, int h) {
  width_ = std::max(1, w);
  height_ = std::max(1, h);
}

}  // namespace eng
