#include "game/ui/screens/UiWinBonus.h"

#include "game/core/game/GameManager.h"
#include "game/core/progression/ILevelInfo.h"

void UiWinBonus::CalculateGold(int gold) {
  GameManager* gm = GameManager::Instance();
  // Quest and story plays load bonus scenes too, but only the main track's bonus turn pays more.
  const bool bonusTurn = gm && gm->playModeType == PlayModeType::NORMAL && gm->DataLevel() &&
                         gm->DataLevel()->GetLevelType() == LevelType::Bonus;
  _gold = bonusTurn ? gold * std::max(1, bonusMultiplier) : gold;
}

ENG_REGISTER(UiWinBonus);
