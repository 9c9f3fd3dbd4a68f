#pragma once
// The end-of-level reward track on a screen: each progress step counts one step towards the
// current reward, fills a bar and the reward's icon with a percentage, and once the reward's
// threshold is reached asks for the reward popup a second later. The win screen and the
// rewards popup share it.
#include "engine/serialize/Asset.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/DataRewardEndGame.h"
#include "game/ui/UICanvas.h"

class RewardProgressCanvas : public UICanvas {
  ENG_REFLECT(RewardProgressCanvas, UICanvas,
              FIELDS(iconRewardBg, iconReward, imgProcessReward, txtProcessReward, txtCoinReward, dataRewards));

 public:
  static constexpr float kPopupDelay = 1.0f;
  static constexpr float kFillSeconds = 1.0f;

  // One progress step (see the class comment); `isPopupScreen` adds the rewards popup's quiet
  // use of the review flag.
  void SetupRewardEndGame(bool isPopupScreen = false);
  // Between a reached threshold and the popup it asks for.
  bool IsRewardPending() const { return rewardPending_; }
  int PercentReward() const { return percentReward; }
  int TmpPercent() const { return tmpPercent; }
  const DataRewardEndGame* Rewards() const;

 protected:
  void OnDisable() override;

  eng::Ref<eng::Image> iconRewardBg, iconReward, imgProcessReward;
  eng::Ref<eng::Text> txtProcessReward, txtCoinReward;
  eng::Asset<DataRewardEndGame> dataRewards;
  int percentReward = 0;
  int tmpPercent = 0;

 private:
  void ShowIcon(const RewardEndGame& r);
  void RunPercentCounter();
  eng::Routine IEOpenPopup(RewardEndGame r);

  eng::Tweener tweenCoin;
  bool rewardPending_ = false;
  int pendingRestore_ = 0;
};
