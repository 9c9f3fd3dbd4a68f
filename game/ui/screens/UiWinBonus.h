#pragma once
// The win screen of the shipped game: a bonus level of the main track pays its gold times
// bonusMultiplier; every other level pays what the end-game state asks.
#include "game/ui/screens/UiWin.h"

class UiWinBonus : public UiWin {
  ENG_REFLECT(UiWinBonus, UiWin, FIELDS(bonusMultiplier));

 public:
  int bonusMultiplier = 3;

 protected:
  void CalculateGold(int gold) override;
};
