#pragma once
// The chest room: a row of chests, the keys held and the prize. ChestRoom decides what each
// chest pays; this screen draws it, asks for the key video and closes (losing the keys left) or
// finishes (keeping them). Closing shows the lobby again.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/ChestRoom.h"
#include "game/ui/UICanvas.h"
#include "game/ui/chest/ItemChest.h"

class PopupChestKey : public UICanvas {
  ENG_REFLECT(PopupChestKey, UICanvas,
              FIELDS(listObjKeys, listChest, imgIconReward, btnVideo, btnClose, btnDone, rewardType, rewardId,
                     rewardCoinReplace, sprCoin, sprPrize),
              METHODS(OnClickVideo, OnClickClose, OnClickDone));

 public:
  void Awake() override;
  void Show(bool _isShown, bool isHideMain) override;
  void Init(const ChestPrize& prize);
  void SetLayoutKey();
  void OpenChest(ItemChest& chest);
  void OnClickVideo();
  void OnVideoRewarded();
  void OnClickClose();
  void OnClickDone();
  const ChestRoom& Room() const { return room; }

 private:
  // The item's own icon, or gold when it is owned (it pays its replacement gold then).
  std::shared_ptr<eng::Sprite> PrizeIcon(const ChestPrize& prize, bool owned) const;

  std::vector<eng::Ref<eng::GameObject>> listObjKeys;
  std::vector<eng::Ref<ItemChest>> listChest;
  eng::Ref<eng::Image> imgIconReward;
  eng::Ref<eng::Button> btnVideo;
  eng::Ref<eng::Button> btnClose;
  eng::Ref<eng::Button> btnDone;
  TypeEquipment rewardType = TypeEquipment::Hat;
  int rewardId = 0;
  int rewardCoinReplace = 300;
  std::shared_ptr<eng::Sprite> sprCoin;
  std::shared_ptr<eng::Sprite> sprPrize;
  ChestRoom room;
};
