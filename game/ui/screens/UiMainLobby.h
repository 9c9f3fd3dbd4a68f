#pragma once
// The lobby as far as the level loop needs it: the play button. The gift box, the entry points
// and the rest of the lobby come with the lobby screen's own work.
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

class UiMainLobby : public UICanvas {
  ENG_REFLECT(UiMainLobby, UICanvas, FIELDS(btnPlay), METHODS(OnClickBtnPlay));

 public:
  void Awake() override;
  void OnClickBtnPlay();

 private:
  eng::Ref<eng::Button> btnPlay;
};
