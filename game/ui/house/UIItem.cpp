/*
 * Draws one upgrade row and takes the payment for it. Init picks the next picture and one of two
 * offers, and a press reads the offer back from which price object is active, so those objects
 * hold the row's offer state. Gold is paid on the spot while a video answers later; both end in
 * RaiseUpgrade, which tells the listeners the item id and does not change the stored level itself.
 */
#include "game/ui/house/UIItem.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/meta/house/HouseSystemData.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"
#include "game/ui/UiWire.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
void SetSprite(const eng::Ref<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
  if (eng::Image* i = image.Get()) i->SetSprite(sprite);
}
}  // namespace

void UIItem::Awake() {
  UiWire::OnClick(this, buyBtn, &UIItem::OnClickBuy);
  if (!houseSystemUI) houseSystemUI = eng::Asset<HouseSystemTexture>::Load(HouseSystemTexture::kPath);
}

void UIItem::Init(int itemId) {
  ItemId = itemId;
  const HouseSystemTexture* data = houseSystemUI.get();
  static const std::vector<std::shared_ptr<eng::Sprite>> none;
  const auto& pictures = data ? data->Pictures(itemId) : none;
  const int level = HouseSystemData::GetItemLevel(itemId);
  const int last = static_cast<int>(pictures.size()) - 1;
  // With four pictures last is 3: level 1 previews picture 2 and can be bought, while level 3
  // keeps picture 3 and closes the offer.
  if (level >= last) {
    if (last >= 0) SetSprite(icon, pictures[static_cast<size_t>(last)]);
    DisableBuyOption();
    return;
  }
  atTop_ = false;
  SetActive(maxObj, false);
  if (eng::Button* b = buyBtn.Get()) b->SetInteractable(true);
  SetSprite(icon, pictures[static_cast<size_t>(std::min(level + 1, last))]);
  // Below 500 gold only the video is offered; from 500 up the random draw decides between the two.
  const bool video = PlayerDataManager::GetGold() < kPrice || eng::Random::value() < 0.5f;
  if (data && data->UIBackground.size() >= 2) SetSprite(background, data->UIBackground[video ? 1 : 0]);
  SetActive(videoBtn, video);
  SetActive(coinBtn, !video);
}

void UIItem::DisableBuyOption() {
  atTop_ = true;
  SetActive(coinBtn, false);
  SetActive(videoBtn, false);
  SetActive(maxObj, true);
  if (eng::Button* b = buyBtn.Get()) b->SetInteractable(false);
}

bool UIItem::OffersGold() const { return coinBtn && coinBtn->activeSelf(); }
bool UIItem::OffersVideo() const { return videoBtn && videoBtn->activeSelf(); }

void UIItem::OnClickBuy() {
  if (atTop_) return;
  if (OffersGold()) {
    // Paid before the event, because UiRoom listens to it by redrawing the gold and the rows.
    if (GameManager* gm = GameManager::Instance()) gm->GetProfile().AddGold(-kPrice, kGoldReason);
    RaiseUpgrade();
    return;
  }
  StopAllCoroutines();
  // Whatever the video's answer, the item goes up: the player sat through the offer.
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<UIItem>(this)](int) {
    // The row may be destroyed while the video plays, so the callback holds a Ref and checks it.
    if (self) self->RaiseUpgrade();
  }, kVideoPlacement, true);
  MetaSound::Button();
}

void UIItem::RaiseUpgrade() {
  const auto listeners = EventUpgradeItem;  // a listener may subscribe more
  for (const auto& listener : listeners) listener(ItemId);
}

ENG_REGISTER(UIItem);
