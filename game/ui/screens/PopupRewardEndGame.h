#pragma once
// The reward popup: the track's reward for a rewarded video (gold instead when the item is
// owned), or refuse it; or, for a lucky-wheel reward, just claim. Either way the track moves on
// (refusing only when the remote switch says so).
#include "engine/runtime/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardEndGame.h"
#include "game/meta/TypeDialogReward.h"
#include "game/ui/UICanvas.h"

class PopupRewardEndGame : public UICanvas {
  ENG_REFLECT(PopupRewardEndGame, UICanvas,
              FIELDS(imgIcon, btnVideo, btnClose, btnClaim, txtCoinReplace, objParentRewards, revealDelay),
              METHODS(OnClickVideo, OnClickClose, ActiveReward));

 public:
  static constexpr const char* kPlacement = "video_reward_end_game";
  static constexpr const char* kLoseItKey = "next_reward_end_game_user_lose_it";

  void Awake() override;
  void Init(const RewardEndGame& reward, TypeDialogReward type);
  void OnClickVideo();
  void OnClickClose();
  void OnVideoRewarded(int value);
  // Reveals the reward group with the reward sound, once the popup has opened.
  void ActiveReward();
  const RewardEndGame& Reward() const { return _reward; }

  eng::Ref<eng::Image> imgIcon;
  eng::Ref<eng::Button> btnVideo, btnClose, btnClaim;
  eng::Ref<eng::Text> txtCoinReplace;
  eng::Ref<eng::GameObject> objParentRewards;
  float revealDelay = 0.3f;

 private:
  static void NextReward();
  eng::Routine IEReveal();

  RewardEndGame _reward;
  bool answered_ = false;
};
