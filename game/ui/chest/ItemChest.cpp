/*
 * Draws one chest and passes its taps to the popup that Init handed over; the popup decides
 * whether it opens and calls back ShowOpened with the result. No separate open flag exists: the
 * chest button's active state is the state.
 */
#include "game/ui/chest/ItemChest.h"

#include "game/ui/UiWire.h"
#include "game/ui/chest/PopupChestKey.h"

namespace {
void SetActive(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void ItemChest::Awake() {
  UiWire::OnClick(this, btnChest, &ItemChest::OnClickChest);
}

void ItemChest::Init(PopupChestKey* popup) {
  popupChestKey = popup;
  if (eng::Button* b = btnChest.Get()) b->gameObject()->SetActive(true);
  SetActive(objRewardCoin.Get(), false);
  if (eng::Text* t = txtAmountCoin.Get()) t->gameObject()->SetActive(false);
  if (eng::Image* i = imgIconReward.Get()) i->gameObject()->SetActive(false);
}

bool ItemChest::IsClosed() const {
  eng::Button* b = btnChest.Get();
  // A chest without a button counts as not closed, so the popup refuses to open it.
  return b && b->gameObject()->activeSelf();
}

void ItemChest::OnClickChest() {
  if (PopupChestKey* p = popupChestKey.Get()) p->OpenChest(*this);
}

void ItemChest::ShowOpened(const ChestRoom::Opened& opened, const std::shared_ptr<eng::Sprite>& icon) {
  if (eng::Button* b = btnChest.Get()) b->gameObject()->SetActive(false);
  bool coinOnly = !opened.prize;
  SetActive(objRewardCoin.Get(), coinOnly);
  if (eng::Text* t = txtAmountCoin.Get()) {
    // Depends on the gold alone, so an amount can appear beside a prize; 0 gold hides the text.
    t->gameObject()->SetActive(opened.gold > 0);
    t->SetText("+" + std::to_string(opened.gold));
  }
  if (eng::Image* i = imgIconReward.Get()) {
    i->gameObject()->SetActive(!coinOnly);
    // Without an icon the image keeps the sprite it already had.
    if (!coinOnly && icon) i->SetSprite(icon);
  }
}

ENG_REGISTER(ItemChest);
