#include "game/ui/screens/UiTop.h"

#include "game/core/data/PlayerDataManager.h"

void UiTop::Start() {
  if (PlayerDataManager* pdm = PlayerDataManager::Instance())
    pdm->actionUITop = [self = eng::Ref<UiTop>(this)](TypeItem item) {
      if (self) self->Refresh(item);
    };
  Refresh(TypeItem::Coin);
  Refresh(TypeItem::Key);
}

void UiTop::Refresh(TypeItem item) {
  eng::Text* t = item == TypeItem::Coin ? txtGold.Get() : txtKey.Get();
  int value = item == TypeItem::Coin ? PlayerDataManager::GetGold() : PlayerDataManager::GetKey();
  if (t) t->SetText(std::to_string(value));
}

ENG_REGISTER(UiTop);
