/*
 * Keeps gold and key totals by reading, adding and writing back through PlayerDataManager, then
 * notifies the top bar. The analytic argument is ignored.
 */
#include "game/core/data/Profile.h"

#include "game/core/data/PlayerDataManager.h"

namespace {
void Notify(TypeItem item) {
  PlayerDataManager* pdm = PlayerDataManager::Instance();
  // Without a manager or a listener the change is still saved, just not announced.
  if (pdm && pdm->actionUITop) pdm->actionUITop(item);
}
}  // namespace

void Profile::AddGold(int goldBonus, const std::string&) {
  PlayerDataManager::SetGold(PlayerDataManager::GetGold() + goldBonus);
  Notify(TypeItem::Coin);
}

int Profile::GetGold() const { return PlayerDataManager::GetGold(); }

void Profile::AddKey(int amount, const std::string&) {
  PlayerDataManager::SetKey(PlayerDataManager::GetKey() + amount);
  if (amount == 1) Notify(TypeItem::Key);  // only a single collected key animates the top bar
}

int Profile::GetKey() const { return PlayerDataManager::GetKey(); }
