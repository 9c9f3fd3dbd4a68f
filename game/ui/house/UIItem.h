#pragma once
// One upgrade row of the room screen: the item's next look and its price, 500 gold or a
// rewarded video, drawn again each time the row is set up.
#include <functional>
#include <vector>

#include "engine/serialize/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/house/HouseSystemTexture.h"
#include "engine/runtime/MonoBehaviour.h"

class UIItem : public eng::MonoBehaviour {
  ENG_REFLECT(UIItem, eng::MonoBehaviour,
              FIELDS(houseSystemUI, background, icon, coinBtn, videoBtn, coinText, videoText, buyBtn, ItemId, maxObj));

 public:
  static constexpr int kPrice = 500;
  static constexpr const char* kGoldReason = "house_system";
  static constexpr const char* kVideoPlacement = "video_reward_revive";

  void Awake() override;
  void Init(int itemId);
  void DisableBuyOption();
  void OnClickBuy();
  bool OffersGold() const;
  bool OffersVideo() const;
  bool AtTop() const { return atTop_; }

  eng::Asset<HouseSystemTexture> houseSystemUI;
  eng::Ref<eng::Image> background;
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::GameObject> coinBtn;
  eng::Ref<eng::GameObject> videoBtn;
  eng::Ref<eng::Text> coinText;
  eng::Ref<eng::Text> videoText;
  eng::Ref<eng::Button> buyBtn;
  // Shown in place of the price once the item has its last look.
  eng::Ref<eng::GameObject> maxObj;
  int ItemId = 0;
  // Raised with the item id when the player paid for the next level (gold or video).
  std::vector<std::function<void(int)>> EventUpgradeItem;

 private:
  void RaiseUpgrade();
  bool atTop_ = false;
};
