#include "game/meta/MetaGamePorts.h"

#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/ui/UiController.h"
#include "game/meta/house/HouseSystem.h"
#include "game/ui/house/UiRoom.h"
#include "game/ui/shop/UIGetFreeSkin.h"

namespace {

UiRoom* Room() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  return ui ? dynamic_cast<UiRoom*>(ui->UiRoom.Get()) : nullptr;
}

UIGetFreeSkin* FreeSkin() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  return ui ? dynamic_cast<UIGetFreeSkin*>(ui->_UIGetFreeSkin.Get()) : nullptr;
}

class MetaPort : public IGameMetaPort {
 public:
  void TryNewSkin(LevelManager& level) override {
    if (UIGetFreeSkin* offer = FreeSkin()) offer->TryNewSkin(&level);
  }
  bool IsTryNewSkin() override {
    UIGetFreeSkin* offer = FreeSkin();
    return offer && offer->IsTryNewSkin();
  }
  void OpenFreeSkinOffer() override {
    if (UIGetFreeSkin* offer = FreeSkin()) offer->Show(true, false);
  }
  void AddNewHSQuest() override {
    if (HouseSystem* house = HouseSystem::Instance()) house->AddNewHSQuest();
  }
  void UpgradeCurrHSQuest() override {
    if (HouseSystem* house = HouseSystem::Instance()) house->UpgradeCurrHSQuest();
  }
  bool HouseQuestHasNotify() override {
    HouseSystem* house = HouseSystem::Instance();
    return house && house->HasNoti();
  }
  void OpenHouse(bool questMode) override {
    if (UiRoom* room = Room()) room->ModeShow(true, questMode ? RoomMode::ViewQuest : RoomMode::Normal, true);
  }
};

MetaPort g_meta;

}  // namespace

void MetaGamePorts::Install() { GamePorts::SetMeta(&g_meta); }
void MetaGamePorts::Remove() { GamePorts::SetMeta(nullptr); }
