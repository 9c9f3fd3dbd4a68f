#pragma once
// The developer panel: two buttons that end the level in play as won or lost. It exists only in
// runs started with --cheat; in any other run it removes itself when created.
#include "engine/ui/Button.h"
#include "game/ui/UICanvas.h"

class UICheat : public UICanvas {
  ENG_REFLECT(UICheat, UICanvas, FIELDS(btnWin, btnLose), METHODS(OnClickWin, OnClickLose));

 public:
  static void SetEnabled(bool enabled) { enabled_ = enabled; }
  static bool Enabled() { return enabled_; }

  void Awake() override;
  void OnClickWin();
  void OnClickLose();

 private:
  static inline bool enabled_ = false;
  eng::Ref<eng::Button> btnWin;
  eng::Ref<eng::Button> btnLose;
};
