#pragma once
// Insets from the four edges of a rectangle, in reference pixels (layout group padding).
#include "engine/serialize/Reflect.h"

namespace eng {

struct RectOffset {
  ENG_REFLECT(RectOffset, void, FIELDS(left, right, top, bottom));

  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

}  // namespace eng
