#pragma once
// One chest of the chest room: closed until tapped, then the gold or the prize it held.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/ChestRoom.h"

class PopupChestKey;

class ItemChest : public eng::MonoBehaviour {
  ENG_REFLECT(ItemChest, eng::MonoBehaviour, FIELDS(btnChest, imgIconReward, objRewardCoin, txtAmountCoin),
              METHODS(OnClickChest));

 public:
  void Awake() override;
  void Init(PopupChestKey* popup);
  void OnClickChest();
  // Draws what the opened chest paid.
  void ShowOpened(const ChestRoom::Opened& opened, const std::shared_ptr<eng::Sprite>& icon);
  bool IsClosed() const;

 private:
  eng::Ref<eng::Button> btnChest;
  eng::Ref<eng::Image> imgIconReward;
  eng::Ref<eng::GameObject> objRewardCoin;
  eng::Ref<eng::Text> txtAmountCoin;
  eng::Ref<PopupChestKey> popupChestKey;
};
