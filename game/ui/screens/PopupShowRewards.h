#pragma once
// A screen that shows the reward track on its own: each time it is shown it runs one progress
// step (the same rules as the win screen's). Opened only by a control bound in a scene.
#include "game/ui/screens/RewardProgressCanvas.h"

class PopupShowRewards : public RewardProgressCanvas {
  ENG_REFLECT(PopupShowRewards, RewardProgressCanvas);

 public:
  void Show(bool isShown, bool isHideMain) override;
};
