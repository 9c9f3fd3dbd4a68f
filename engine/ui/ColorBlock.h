#pragma once
// The tints a selectable puts on its target graphic in each state.
#include "engine/math/Color.h"
#include "engine/serialize/Reflect.h"

namespace eng {

struct ColorBlock {
  ENG_REFLECT(ColorBlock, void,
              FIELDS(normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration));

  Color normalColor = Color::white();
  Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
  Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds of unscaled time
};

}  // namespace eng
