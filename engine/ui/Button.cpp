/*
 * Turns pointer clicks and code presses into onClick, only while interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace eng

ENG_REGISTER(eng::Button);
