#pragma once
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

// A popup that closes when its background is tapped.
class UICanvasPopup : public UICanvas {
  ENG_REFLECT(UICanvasPopup, UICanvas, FIELDS(btnBG), METHODS(OnClickBG));

 public:
  void Awake() override;
  void OnClickBG() { Show(false, true); }

 private:
  eng::Ref<eng::Button> btnBG;
};
