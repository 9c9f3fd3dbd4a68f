/*
 * Draws one milestone of the spin bar from its data and the player's unlocks, and places it along
 * the bar.
 */
#include "game/ui/wheel/ItemFreeReward.h"

#include "engine/ui/RectTransform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/meta/DataTextureSkin.h"
#include "game/meta/LuckyWheelState.h"

void ItemFreeReward::Init(const LuckyWheelMilestone& m) {
  if (eng::Text* t = txtNumberSpin.Get()) t->SetText(std::to_string(m.NumberWin));
  // Claimed means the item is unlocked, so an item owned by other means shows as claimed too.
  claimed = PlayerDataManager::GetUnlockSkin(m.Type, m.Id);
  if (eng::Image* bg = imgBg.Get()) {
    size_t index = claimed ? 0 : 1;
    if (index < listSprBg.size() && listSprBg[index]) bg->SetSprite(listSprBg[index]);
    bg->SetColor(claimed ? eng::Color(0.55f, 0.85f, 0.45f, 1.0f) : eng::Color(1, 1, 1, 1));
  }
  if (eng::Image* i = icon.Get()) {
    i->gameObject()->SetActive(!claimed);
    const DataTextureSkin* icons = DataTextureSkin::Get();
    if (auto item = icons ? icons->GetIcon(m.Type, m.Id) : nullptr) {
      i->SetSprite(item);
      i->SetPreserveAspect(true);  // the bar's slot keeps its authored size
    }
  }
  // The position is the milestone's share of the full bar: half of kSpinsToFillBar on a width of
  // 755 gives x = 377.5. The cast keeps the division from dropping the fraction.
  if (auto* rect = dynamic_cast<eng::RectTransform*>(transform()))
    rect->SetAnchoredPosition({WidthBar * static_cast<float>(m.NumberWin) / LuckyWheelState::kSpinsToFillBar, 10.0f});
}

ENG_REGISTER(ItemFreeReward);
