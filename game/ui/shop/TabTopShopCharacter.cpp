/*
 * Passes a click on a top tab to the shop, which is asked to open the content tab with the same
 * sibling index.
 */
#include "game/ui/shop/TabTopShopCharacter.h"

#include "engine/render/Sprite.h"
#include "engine/runtime/Transform.h"
#include "game/ui/MetaSound.h"
#include "game/ui/shop/ShopCharacter.h"

void TabTopShopCharacter::Init(ShopCharacter* shop) {
  shopController = shop;
  // A repeated Init swaps the shop but adds no second listener, which would make one click act
  // twice. The listener reads shopController when clicked.
  if (bound_) return;
  bound_ = true;
  if (eng::Button* b = btnTab.Get())
    b->onClick.AddListener([this] {
      if (ShopCharacter* s = shopController.Get()) s->ActiveContentTab(transform()->GetSiblingIndex());
      MetaSound::Button();
    });
}

void TabTopShopCharacter::ActiveTab() {
  active_ = true;
  SetSprite(0);
}

void TabTopShopCharacter::DisableTab() {
  active_ = false;
  SetSprite(1);
}

void TabTopShopCharacter::SetSprite(size_t i) {
  if (eng::Image* img = imgButton.Get(); img && i < listSprStateTabs.size()) img->SetSprite(listSprStateTabs[i]);
}

ENG_REGISTER(TabTopShopCharacter);
