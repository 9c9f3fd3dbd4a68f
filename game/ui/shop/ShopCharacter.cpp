/*
 * Runs the shop window: which tab is active, which page dots show, and where the camera stands
 * meanwhile. On opening, Show hides the lobby and frames the level's arm if the shop has none of
 * its own; it then refreshes the tabs and selects the first. OnBackPressed undoes this and resets
 * the level's arm. Cells call back through NotifyNotEnoughGold and ReloadLayout, tabs through
 * SetupTabBottom.
 */
#include "game/ui/shop/ShopCharacter.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/game/GameManager.h"
#include "game/core/levelplay/LevelCamera.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/meta/ArmSkinChanger.h"
#include "game/ui/MetaSound.h"
#include "game/ui/UiController.h"
#include "game/ui/shop/ElementTabBottom.h"
#include "game/ui/shop/ShopTab.h"
#include "game/ui/shop/TabTopShopCharacter.h"
#include "game/util/Yielders.h"

namespace {
ArmSkinChanger* LevelArm() {
  LevelManager* lm = LevelManager::Instance();
  return lm ? dynamic_cast<ArmSkinChanger*>(lm->armSkinChanger.Get()) : nullptr;
}
}  // namespace

const DataShopSkin* ShopCharacter::DataShopSkin_() const {
  return dataShopSkin ? dataShopSkin.get() : DataShopSkin::Get();
}

ArmSkinChanger* ShopCharacter::ArmSKinChanger() const {
  return shopArmSkinChanger ? shopArmSkinChanger.Get() : LevelArm();
}

ShopTab* ShopCharacter::Tab(TypeEquipment type) const {
  auto it = shopTabDictionary.find(type);
  return it == shopTabDictionary.end() ? nullptr : it->second.Get();
}

void ShopCharacter::Start() {
  InitTabs();
  ActiveContentTab(0);
}

void ShopCharacter::InitTabs() {
  // Start and Show both call this, in whichever order they come; the tabs are set up by the first.
  if (started_) return;
  started_ = true;
  const DataShopSkin* data = DataShopSkin_();
  for (auto& ref : listContents)
    if (ShopTab* tab = ref.Get()) {
      if (data) tab->Init(data->GetDataShop(tab->typeEquipment), true);
      // Keyed by equipment type, so if two tabs share a type, the later one is the one reloaded.
      shopTabDictionary[tab->typeEquipment] = tab;
    }
  for (auto& top : listTabsTop)
    if (top) top->Init(this);
}

void ShopCharacter::Show(bool isShown, bool isHideMain) {
  // Read before the base call changes IsShow. Running HideLobby again while open would find the
  // lobby already hidden, clear hidLobby_ and leave the lobby closed afterwards.
  const bool opening = isShown && !IsShow();
  UICanvas::Show(isShown, isHideMain);
  if (!IsShow()) {
    previewFrame_.Restore();
    return;
  }
  if (opening) {
    HideLobby();
    FramePreview();
  }
  InitTabs();
  for (auto& [type, tab] : shopTabDictionary)  // what happened outside (rewards, trials) shows at once
    if (tab) ReloadLayout(type);
  ActiveContentTab(0);
}

void ShopCharacter::ActiveContentTab(int idTab) {
  for (auto& tab : listContents)
    if (tab) tab->gameObject()->SetActive(false);
  for (auto& top : listTabsTop)
    if (top) top->DisableTab();
  // An index out of range leaves every tab off, as they were all switched off above.
  if (idTab < 0 || idTab >= static_cast<int>(listContents.size()) || !listContents[idTab]) return;
  listContents[idTab]->gameObject()->SetActive(true);
  // Reset also redraws the dots, which all tabs share, for this tab's page count.
  listContents[idTab]->Reset();
  if (idTab < static_cast<int>(listTabsTop.size()) && listTabsTop[idTab]) listTabsTop[idTab]->ActiveTab();
}

void ShopCharacter::ReloadLayout(TypeEquipment type) {
  const DataShopSkin* data = DataShopSkin_();
  // Passing false keeps the player on the current page after a purchase or a change of equipment.
  if (ShopTab* tab = Tab(type); tab && data) tab->Init(data->GetDataShop(type), false);
}

void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
  for (size_t i = 0; i < listObjTabBottom.size(); ++i) {
    ElementTabBottom* dot = listObjTabBottom[i].Get();
    if (!dot) continue;
    // With five dots and three pages, dots 0 to 2 show and 3 and 4 are hidden; pages beyond the
    // last dot get none.
    const bool shown = static_cast<int>(i) < countTab;
    dot->gameObject()->SetActive(shown);
    if (shown) dot->Setup(static_cast<int>(i) == currentTab);
  }
}

// The lobby's buttons would show through the preview window above the shop.
void ShopCharacter::HideLobby() {
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  UICanvas* lobby = ui ? ui->UiMainLobby.Get() : nullptr;
  // Remembered so that closing the shop brings back only a lobby that it hid itself.
  hidLobby_ = lobby && lobby->IsShow();
  if (hidLobby_) lobby->Show(false, false);
}

// A preview arm of the shop's own needs no framing; the level's is wherever the level put it.
void ShopCharacter::FramePreview() {
  if (shopArmSkinChanger) return;
  ArmSkinChanger* arm = LevelArm();
  if (!arm) return;
  eng::Transform* hand = arm->hatAnchor ? arm->hatAnchor.Get() : arm->transform();
  previewFrame_.Frame(LevelCamera::MainCameraOfGame(), hand, previewAt);
}

void ShopCharacter::OnBackPressed() {
  UICanvas::OnBackPressed();
  // Restore forgets the camera once done, so calling it here and in Show moves it back just once.
  previewFrame_.Restore();
  if (hidLobby_) {
    hidLobby_ = false;
    GameManager* gm = GameManager::Instance();
    if (UiController* ui = gm ? gm->GetUiController() : nullptr)
      if (UICanvas* lobby = ui->UiMainLobby.Get()) lobby->Show(true, false);
  }
  MetaSound::Button();
  DisableNotiNotEnoughtGold();
  if (ArmSkinChanger* arm = LevelArm()) arm->Init();
}

void ShopCharacter::NotifyNotEnoughGold(eng::Transform* anchor) {
  eng::GameObject* notice = objNotEnoughtGold.Get();
  if (!notice || !anchor) return;
  // One notice serves all cells: it moves under the cell that asked and is then centred on its
  // anchor.
  notice->transform()->SetParent(anchor, false);
  if (auto* r = dynamic_cast<eng::RectTransform*>(notice->transform())) r->SetAnchoredPosition({0, 0});
  notice->transform()->SetLocalPosition({0, 0, 0});
  notice->SetActive(true);
  // Without this, a notice raised again after 1.0 second would vanish 0.5 seconds later on the old
  // timer. It stops every coroutine of this component, so one added later would end here too.
  StopAllCoroutines();
  StartCoroutine(IEHideNotice());
}

void ShopCharacter::DisableNotiNotEnoughtGold() {
  if (eng::GameObject* notice = objNotEnoughtGold.Get()) notice->SetActive(false);
}

eng::Routine ShopCharacter::IEHideNotice() {
  co_await Yielders::Get(noticeSeconds);
  DisableNotiNotEnoughtGold();
}

ENG_REGISTER(ShopCharacter);
