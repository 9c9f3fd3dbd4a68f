#pragma once
// One slot of the lucky wheel on screen: its gift's icon and amount, kept upright as the wheel
// turns.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DataRewardLuckyWheel.h"

class RewardLuckyWheel : public eng::MonoBehaviour {
  ENG_REFLECT(RewardLuckyWheel, eng::MonoBehaviour, FIELDS(iconReward, txtNumberCoin, sprCoinLuckyWheel, sprCoin, sprItem));

 public:
  void Init(const DataRewardLuckyWheel& dataLuckyWheel);
  void LateUpdate() override;

 private:
  void SetIcon(const std::shared_ptr<eng::Sprite>& sprite);

  eng::Ref<eng::Image> iconReward;
  eng::Ref<eng::Text> txtNumberCoin;
  std::shared_ptr<eng::Sprite> sprCoinLuckyWheel;
  std::shared_ptr<eng::Sprite> sprCoin;
  std::shared_ptr<eng::Sprite> sprItem;  // stands for the item's own icon until the skin icons land
};
