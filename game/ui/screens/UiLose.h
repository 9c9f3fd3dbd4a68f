#pragma once
// The lose screen as far as the loop needs it: retry replays the level.
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

class UiLose : public UICanvas {
  ENG_REFLECT(UiLose, UICanvas, FIELDS(btnRetry), METHODS(OnClickRetry));

 public:
  void Awake() override;
  void OnClickRetry();

 private:
  eng::Ref<eng::Button> btnRetry;
};
