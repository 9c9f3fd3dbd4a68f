/*
 * Makes a click on the background button close the popup.
 */
#include "game/ui/UICanvasPopup.h"

void UICanvasPopup::Awake() {
  if (eng::Button* b = btnBG.Get()) b->onClick.AddListener([this] { OnClickBG(); });
}

ENG_REGISTER(UICanvasPopup);
