/*
 * Each physics step recomputes ballheight, even when there is no label to show it on.
 */
#include "game/control/firstgen/bounce.h"

#include <cmath>
#include <string>

#include "game/control/firstgen/bounceOld.h"

std::string bounce::Label(float height) {
  // Casting NaN or infinity to an integer is undefined, so they read as 0cm; 123.9 gives 123cm and
  // -3.7 gives -3cm.
  if (!std::isfinite(height)) return "0cm";
  const double cut = std::trunc(static_cast<double>(height));
  return std::to_string(static_cast<long long>(cut == 0.0 ? 0.0 : cut)) + "cm";
}

void bounce::FixedUpdate() {
  ballheight = (transform()->position().y - groundHeight) * measure;
  if (count) count->SetText(Label(ballheight));
}

ENG_REGISTER(bounce);
ENG_REGISTER(bounceOld);
