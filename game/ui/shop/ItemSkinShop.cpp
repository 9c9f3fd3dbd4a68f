/*
 * Fills one shop cell from its DataShop and carries out its buttons. Init picks the visible
 * buttons from the unlock and equip state in PlayerDataManager. The coin, video, use and remove
 * buttons end in ApplyPreview, which dresses the arm and has the shop reload the tab, and that
 * runs Init on this cell again. typeEquipment must be right before Init, since it selects the icon
 * and the saved values.
 */
#include "game/ui/shop/ItemSkinShop.h"

#include "engine/render/Sprite.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/meta/ArmSkinChanger.h"
#include "game/meta/DataTexture.h"
#include "game/meta/DataTextureSkin.h"
#include "game/meta/TypeUnlockSkin.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"
#include "game/ui/UiController.h"
#include "game/ui/shop/ShopCharacter.h"

ShopCharacter* ItemSkinShop::Shop() {
  // Looked up on first use and kept; while no parent shop is found the result is null, so callers
  // check it.
  if (!shopCharacter) shopCharacter = GetComponentInParent<ShopCharacter>();
  return shopCharacter.Get();
}

void ItemSkinShop::SetupOnce() {
  // Init runs again on every reload; without this guard the listeners would pile up and one tap
  // would act several times.
  if (isAwakeCalled) return;
  isAwakeCalled = true;
  if (eng::Button* b = btnView.Get()) b->onClick.AddListener([this] { OnClickBtnView(); });
  // The list position doubles as the TypeButtonBehavior value, so the buttons must be listed in
  // the enum's order.
  for (size_t k = 0; k < listBtnBehavior.size() && k < size_t(kButtonBehaviorCount); ++k)
    if (eng::Button* b = listBtnBehavior[k].Get())
      b->onClick.AddListener([this, k] { OnClickBtnBehaviour(static_cast<TypeButtonBehavior>(k)); });
}

void ItemSkinShop::Show(TypeButtonBehavior b, bool on) {
  const size_t k = static_cast<size_t>(b);
  if (k < listBtnBehavior.size())
    if (eng::Button* button = listBtnBehavior[k].Get()) button->gameObject()->SetActive(on);
}

bool ItemSkinShop::Shows(TypeButtonBehavior b) const {
  const size_t k = static_cast<size_t>(b);
  return k < listBtnBehavior.size() && listBtnBehavior[k] && listBtnBehavior[k]->gameObject()->activeSelf();
}

void ItemSkinShop::Init(const DataShop& data) {
  SetupOnce();
  // Kept as a copy because the button handlers need the item long after Init has returned.
  dataShop = data;
  // Everything is hidden first, or a cell that was just bought would still show its unlock buttons
  // beside USE.
  for (int k = 0; k < kButtonBehaviorCount; ++k) Show(static_cast<TypeButtonBehavior>(k), false);
  if (eng::Text* t = tmpCoin.Get()) t->SetText(std::to_string(data.numberCoinUnlock));
  if (eng::Image* img = icon.Get())
    if (const DataTextureSkin* d = DataTextureSkin::Get()) img->SetSprite(d->GetIcon(typeEquipment, data.idSkin));
  const DataTexture* tex = DataTexture::Get();
  bool selected = false;
  if (PlayerDataManager::GetUnlockSkin(typeEquipment, data.idSkin)) {
    selected = PlayerDataManager::GetIdEquipSkin(typeEquipment) == data.idSkin;
    Show(selected ? TypeButtonBehavior::REMOVE : TypeButtonBehavior::USE, true);
  } else {
    // Each flag is tested by itself, so a locked item can offer several ways at once.
    Show(TypeButtonBehavior::SPIN, HasUnlockFlag(data.typeUnlock, TypeUnlockSkin::SPIN));
    Show(TypeButtonBehavior::UNLOCK_BY_COIN, HasUnlockFlag(data.typeUnlock, TypeUnlockSkin::COIN));
    const bool video = HasUnlockFlag(data.typeUnlock, TypeUnlockSkin::VIDEO);
    Show(TypeButtonBehavior::UNLOCK_BY_VIDEO, video);
    // One video watched out of three reads "1/3".
    if (eng::Text* t = tmpVideo.Get(); t && video)
      t->SetText(std::to_string(PlayerDataManager::GetNumberWatchVideoSkin(typeEquipment, data.idSkin)) + "/" +
                 std::to_string(data.numberVideoUnlock));
  }
  if (eng::Image* bg = ImgBg.Get(); bg && tex) bg->SetSprite(tex->GetBackgroundIcon(selected));
}

// Tapping the cell previews the item on the arm (for hats too: the arm wears them).
void ItemSkinShop::OnClickBtnView() {
  MetaSound::Button();
  ApplyPreview(true);
}

void ItemSkinShop::OnClickBtnBehaviour(TypeButtonBehavior behaviour) {
  MetaSound::Button();
  const int id = dataShop.idSkin;
  switch (behaviour) {
    case TypeButtonBehavior::SPIN:
      // The shop closes first, which also puts back the camera and any lobby it hid, and then the
      // wheel opens.
      if (ShopCharacter* shop = Shop()) shop->OnBackPressed();
      if (GameManager* gm = GameManager::Instance(); gm && gm->GetUiController()) gm->GetUiController()->OpenLuckyWheel();
      return;
    case TypeButtonBehavior::UNLOCK_BY_COIN: BuyWithGold(); return;
    case TypeButtonBehavior::UNLOCK_BY_VIDEO:
      // The answer comes later, when the cell may be gone, so the reference is checked before use.
      Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<ItemSkinShop>(this)](int value) {
        if (self) self->OnVideoWatched(value);
      }, std::string(kVideoPlacement) + TypeEquipmentName(typeEquipment), true);
      return;
    case TypeButtonBehavior::REMOVE:
      // The id -1 means nothing is worn; ApplyPreview(false) hands the arm the same value.
      PlayerDataManager::SetIdEquipSkin(typeEquipment, -1);
      ApplyPreview(false);
      return;
    case TypeButtonBehavior::USE:
      PlayerDataManager::SetIdEquipSkin(typeEquipment, id);
      ApplyPreview(true);
      return;
  }
}

void ItemSkinShop::BuyWithGold() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Gold equal to the price is enough: 500 buys an item that costs 500, 499 brings up the notice.
  if (gm->GetProfile().GetGold() < dataShop.numberCoinUnlock) {
    if (ShopCharacter* shop = Shop()) shop->NotifyNotEnoughGold(transform());
    return;
  }
  PlayerDataManager::SetUnlockSkin(typeEquipment, dataShop.idSkin);
  gm->GetProfile().AddGold(-dataShop.numberCoinUnlock, std::string(kGoldReason) + TypeEquipmentName(typeEquipment));
  // Buying unlocks and previews the item but does not equip it, so the reloaded cell offers USE.
  ApplyPreview(true);
}

// Every answer counts one video, as the ad service only answers for a video that ran.
void ItemSkinShop::OnVideoWatched(int) {
  const int n = PlayerDataManager::GetNumberWatchVideoSkin(typeEquipment, dataShop.idSkin) + 1;
  // For an item that needs three videos, the first two only raise the count and the third unlocks
  // it.
  if (n >= dataShop.numberVideoUnlock) PlayerDataManager::SetUnlockSkin(typeEquipment, dataShop.idSkin);
  PlayerDataManager::SetNumberWatchVideoSkin(typeEquipment, dataShop.idSkin, n);
  ApplyPreview(true);
}

void ItemSkinShop::ApplyPreview(bool isApply) {
  ShopCharacter* shop = Shop();
  if (!shop) return;
  // This changes the arm's look only; what is equipped is saved by the caller, before this runs.
  if (ArmSkinChanger* arm = shop->ArmSKinChanger()) arm->Change(typeEquipment, isApply ? dataShop.idSkin : -1);
  // The whole tab is reloaded, not just this cell, because equipping one item must turn another
  // cell's REMOVE back into USE.
  shop->ReloadLayout(typeEquipment);
}

ENG_REGISTER(ItemSkinShop);
