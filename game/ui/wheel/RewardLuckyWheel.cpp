/*
 * Draws one wheel slot from its gift data. Init picks the icon and number by gift kind and by
 * whether the player already owns the item, and LateUpdate undoes the wheel's turn on both.
 */
#include "game/ui/wheel/RewardLuckyWheel.h"

#include "engine/runtime/Transform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/meta/DataTextureSkin.h"

void RewardLuckyWheel::SetIcon(const std::shared_ptr<eng::Sprite>& sprite) {
  eng::Image* icon = iconReward.Get();
  if (!icon) return;
  // Without a sprite the image keeps the one it has.
  if (sprite) icon->SetSprite(sprite);
  icon->SetPreserveAspect(true);
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& d) {
  eng::Text* text = txtNumberCoin.Get();
  // An earlier Init may have hidden the number for an item not yet owned, so it is shown again
  // before the kind is examined.
  if (text) text->gameObject()->SetActive(true);
  if (d.Type == TypeGift::GOLD) {
    SetIcon(sprCoinLuckyWheel);
    if (text) text->SetText(std::to_string(d.Amount));
    return;
  }
  auto kind = TypeGiftEquipment(d.Type);
  if (!kind) return;  // kinds that pay nothing keep the view as authored
  // An owned item shows coins and the replacement amount instead.
  if (PlayerDataManager::GetUnlockSkin(*kind, d.IdType)) {
    SetIcon(*kind == TypeEquipment::Hat ? sprCoinLuckyWheel : sprCoin);
    if (text) text->SetText(std::to_string(d.NumberCoinReplace));
  } else {
    const DataTextureSkin* icons = DataTextureSkin::Get();
    std::shared_ptr<eng::Sprite> item = icons ? icons->GetIcon(*kind, d.IdType) : nullptr;
    SetIcon(item ? item : sprItem);
    if (text) text->gameObject()->SetActive(false);
  }
}

void RewardLuckyWheel::LateUpdate() {
  // Setting the world rotation each frame cancels whatever turn is inherited from the wheel.
  if (eng::Image* icon = iconReward.Get()) icon->transform()->SetRotation(eng::Quaternion::identity());
  if (eng::Text* text = txtNumberCoin.Get()) text->transform()->SetRotation(eng::Quaternion::identity());
}

ENG_REGISTER(RewardLuckyWheel);
