/*
 * Each showing runs one reward-track step, once the base canvas reports itself shown.
 */
#include "game/ui/screens/PopupShowRewards.h"

void PopupShowRewards::Show(bool isShown, bool isHideMain) {
  RewardProgressCanvas::Show(isShown, isHideMain);
  if (IsShow()) SetupRewardEndGame(true);
}

ENG_REGISTER(PopupShowRewards);
