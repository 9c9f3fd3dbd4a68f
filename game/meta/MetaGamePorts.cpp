/*
 * Connects the game controller to the meta screens and the house system through the IGameMetaPort
 * interface. Each port call looks its target up again from the GameManager or HouseSystem
 * singleton and forwards the request. When the target does not exist, commands do nothing and
 * questions answer false, so the game can run without these screens. Install must come before the
 * ports are used.
 */
#include "game/meta/MetaGamePorts.h"

#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/ui/UiController.h"
#include "game/meta/house/HouseSystem.h"
#include "game/ui/house/UiRoom.h"
#include "game/ui/shop/UIGetFreeSkin.h"
#include "game/ui/story/UIStory.h"

namespace {

// Null when there is no game manager, no UI controller, no room screen, or a screen of another
// type. The helpers below follow the same pattern.
UiRoom* Room() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  return ui ? dynamic_cast<UiRoom*>(ui->UiRoom.Get()) : nullptr;
}

UiController* Ui() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->GetUiController() : nullptr;
}

UIStory* Story() {
  UiController* ui = Ui();
  return ui ? dynamic_cast<UIStory*>(ui->_UIStory.Get()) : nullptr;
}

UIGetFreeSkin* FreeSkin() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  return ui ? dynamic_cast<UIGetFreeSkin*>(ui->_UIGetFreeSkin.Get()) : nullptr;
}

// Holds no state and caches no screen, so a screen that is destroyed or replaced leaves no stale
// pointer here.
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
  // Returns whether a screen was there to show, so the caller can tell an opened offer from a
  // missing one. Show is called through UICanvas, so no cast is needed.
  bool OpenBonusLevelOffer() override {
    UiController* ui = Ui();
    UICanvas* offer = ui ? ui->_UIGetBonusLevel.Get() : nullptr;
    if (offer) offer->Show(true, true);
    return offer != nullptr;
  }
  void OpenStory() override {
    if (UIStory* story = Story()) story->Show(true, true);
  }
  void SetStoryLevelSelectBadge(bool shown) override {
    if (UIStory* story = Story()) story->ShowNoti(shown);
  }
};

// GamePorts receives only a raw pointer to this object, so it has static lifetime.
MetaPort g_meta;

}  // namespace

void MetaGamePorts::Install() { GamePorts::SetMeta(&g_meta); }
// Unhooks the port; the object stays and can be installed again.
void MetaGamePorts::Remove() { GamePorts::SetMeta(nullptr); }
