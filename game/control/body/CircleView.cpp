#include "game/control/body/CircleView.h"

// The first held frame only marks the start; the circle moves from the next one.
bool CircleView::OnHeld() {
  if (init) return true;
  init = true;
  return false;
}

eng::Vector3 CircleView::ViewPoint() const {
  if (!init || !targetTrf) return handTrf->position();
  return (handTrf->position() + targetTrf->position()) * 0.5f;
}

ENG_REGISTER(CircleView);
