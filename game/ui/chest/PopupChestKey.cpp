/*
 * Links the chest buttons, the player's keys and the room's rules. Opening the screen resets the
 * room and every chest; a tapped chest then comes back through OpenChest, which lets the room
 * settle the result against the profile and has the chest draw it. After each change SetLayoutKey
 * redraws keys and buttons from the room's state, so the room stays the single source for them.
 */
#include "game/ui/chest/PopupChestKey.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/meta/DataTextureSkin.h"
#include "game/services/AdManager.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/UiController.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/util/Helper.h"

using NimbusTeam::Sdk::Services::Ads::AdManager;
using NimbusTeam::Sdk::Services::Ads::RewardAdStatus;

namespace {
void SetActive(const eng::Ref<eng::Button>& b, bool on) {
  if (eng::Button* p = b.Get()) p->gameObject()->SetActive(on);
}
void Tell(const std::string& message) {
  if (PopupDialogCanvas* d = PopupDialogCanvas::Instance()) d->Show(message);
}
// Null without a game manager; callers then skip whatever touches the profile.
Profile* Wallet() {
  GameManager* gm = GameManager::Instance();
  return gm ? &gm->GetProfile() : nullptr;
}
}  // namespace

void PopupChestKey::Awake() {
  UiWire::OnClick(this, btnVideo, &PopupChestKey::OnClickVideo);
  UiWire::OnClick(this, btnClose, &PopupChestKey::OnClickClose);
  UiWire::OnClick(this, btnDone, &PopupChestKey::OnClickDone);
}

void PopupChestKey::Show(bool _isShown, bool isHideMain) {
  // Worked out before the base call, which updates isShow; afterwards an opening would look like a
  // repeated show and Init would be skipped.
  bool opening = _isShown && !isShow;
  UICanvas::Show(_isShown, isHideMain);
  if (opening) Init({rewardType, rewardId, rewardCoinReplace});
  // Past this point the call is a close, which brings the lobby back.
  if (_isShown) return;
  GameManager* gm = GameManager::Instance();
  UiController* ui = gm ? gm->GetUiController() : nullptr;
  if (ui && ui->UiMainLobby) ui->UiMainLobby->ActiveMainLobby();
}

std::shared_ptr<eng::Sprite> PopupChestKey::PrizeIcon(const ChestPrize& prize, bool owned) const {
  if (owned) return sprCoin;
  const DataTextureSkin* icons = DataTextureSkin::Get();
  std::shared_ptr<eng::Sprite> icon = icons ? icons->GetIcon(prize.Type, prize.Id) : nullptr;
  return icon ? icon : sprPrize;  // the authored sprite stands in for an item without an icon
}

void PopupChestKey::Init(const ChestPrize& prize) {
  UiSounds::Reward();
  room.Init(prize);
  SetActive(btnDone, false);
  SetActive(btnVideo, false);
  for (auto& key : listObjKeys)
    if (eng::GameObject* k = key.Get()) k->SetActive(true);
  if (eng::Image* icon = imgIconReward.Get())
    if (auto sprite = PrizeIcon(prize, PlayerDataManager::GetUnlockSkin(prize.Type, prize.Id))) icon->SetSprite(sprite);
  for (auto& chest : listChest)
    if (ItemChest* c = chest.Get()) c->Init(this);
  SetLayoutKey();
}

void PopupChestKey::SetLayoutKey() {
  // With 2 key slots shown, indexes 0 and 1 are active and the rest are hidden.
  int keys = room.KeySlotsShown();
  for (size_t i = 0; i < listObjKeys.size(); ++i)
    if (eng::GameObject* k = listObjKeys[i].Get()) k->SetActive(static_cast<int>(i) < keys);
  SetActive(btnVideo, room.ShowVideoButton());
  SetActive(btnDone, room.ShowDoneButton());
}

void PopupChestKey::OpenChest(ItemChest& chest) {
  Profile* wallet = Wallet();
  // Also stops a second tap on an opened chest, whose button is already inactive, from opening it
  // again.
  if (!wallet || !chest.IsClosed()) return;
  if (wallet->GetKey() <= 0) {
    Tell("Not Enough Key");
    return;
  }
  UiSounds::Reward();
  ChestRoom::Opened opened = room.OpenChest(*wallet);
  // Ownership comes from the opening's own result, so the icon matches what was paid.
  chest.ShowOpened(opened, PrizeIcon(room.reward(), opened.owned));
  SetLayoutKey();
}

void PopupChestKey::OnClickVideo() {
  UiSounds::Button();
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    Tell("No Video!");
    return;
  }
  // The reward may arrive after this screen is destroyed, so the callback holds a Ref and checks
  // it instead of using a bare this.
  eng::Ref<PopupChestKey> self(this);
  RewardAdStatus status =
      ads->ShowAdsReward([self](int) { if (self) self->OnVideoRewarded(); }, Helper::PlacementVideoRewardChestKey, true);
  if (status == RewardAdStatus::NoVideoNoInterstitialReward) Tell("No Video!");
  if (status == RewardAdStatus::NoInternet) Tell("No Internet!");
}

void PopupChestKey::OnVideoRewarded() {
  if (Profile* wallet = Wallet()) room.VideoWatched(*wallet);
  SetLayoutKey();
  // Must follow SetLayoutKey, which could switch the video button back on.
  SetActive(btnVideo, false);
}

void PopupChestKey::OnClickClose() {
  // The keys are given up before Show, since closing can run a queued callback and may destroy the
  // object.
  if (Profile* wallet = Wallet()) room.CloseLosingKeys(*wallet);
  Show(false, true);
  UiSounds::Button();
}

// Leaves the profile untouched, so the remaining keys are kept.
void PopupChestKey::OnClickDone() {
  Show(false, true);
  UiSounds::Button();
}

ENG_REGISTER(PopupChestKey);
