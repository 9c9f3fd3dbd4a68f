#pragma once
// The line over a level in play: the level's instruction and the level number ("Level 4",
// "Bonus" in a bonus level).
#include "engine/ui/Text.h"
#include "game/ui/UICanvas.h"

class UILevelDescription : public UICanvas {
  ENG_REFLECT(UILevelDescription, UICanvas, FIELDS(txtDescription, txtLevel));

 public:
  void SetDescription();
  void TurnOff() { Show(false, true); }

 private:
  eng::Ref<eng::Text> txtDescription;
  eng::Ref<eng::Text> txtLevel;
};
