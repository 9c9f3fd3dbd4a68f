#pragma once
// One milestone on the wheel's spin bar: the spins it needs, its item, claimed or open.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/LuckyWheelMilestone.h"

class ItemFreeReward : public eng::MonoBehaviour {
  ENG_REFLECT(ItemFreeReward, eng::MonoBehaviour, FIELDS(icon, txtNumberSpin, imgBg, listSprBg, WidthBar));

 public:
  // Draws the milestone; a reached one was granted by the wheel just before.
  void Init(const LuckyWheelMilestone& data);
  bool IsClaimed() const { return claimed; }

  float WidthBar = 755.0f;

 private:
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Text> txtNumberSpin;
  eng::Ref<eng::Image> imgBg;
  std::vector<std::shared_ptr<eng::Sprite>> listSprBg;  // 0 claimed, 1 open
  bool claimed = false;
};
