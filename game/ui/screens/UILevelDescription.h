#pragma once
// Shows the current level's instruction during play.
#include "engine/ui/Text.h"
#include "game/ui/UICanvas.h"

class UILevelDescription : public UICanvas {
  ENG_REFLECT(UILevelDescription, UICanvas, FIELDS(txtDescription));

 public:
  void SetDescription();
  void TurnOff() { Show(false, true); }

 private:
  eng::Ref<eng::Text> txtDescription;
};
