#pragma once
// The win screen as far as the loop needs it: the level's gold and the collect button, which
// pays and moves on to the next level. The multiplier bar and reward track come later.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UICanvas.h"

class UiWin : public UICanvas {
  ENG_REFLECT(UiWin, UICanvas, FIELDS(btnCollect, txtGold), METHODS(OnClickCollect));

 public:
  void Awake() override;
  void Init(int gold);
  void OnClickCollect();
  int Gold() const { return gold_; }

 private:
  eng::Ref<eng::Button> btnCollect;
  eng::Ref<eng::Text> txtGold;
  int gold_ = 0;
  bool collected_ = false;
};
