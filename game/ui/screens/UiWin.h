#pragma once
// The win screen: the level's gold, a moving multiplier bar, collect (the plain gold, then an
// interstitial) or multiply (the gold times the value under the handle, behind a rewarded video
// from the second level on), a celebration, the reward track's step, then the next level.
#include "engine/runtime/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level_components/minigames/ForceBar.h"
#include "game/ui/screens/RewardProgressCanvas.h"

class UiWin : public RewardProgressCanvas {
  ENG_REFLECT(UiWin, RewardProgressCanvas,
              FIELDS(btnCollectGold, btnX3Coin, txtCoin, txtCoinBonus, txtCoinBonusFree, forceBar, objFx, collectDelay),
              METHODS(OnClickCollect, OnClickMultiply));

 public:
  static constexpr float kFxDelay = 0.5f;
  static constexpr float kLeaveDelay = 0.5f;

  void Awake() override;
  void Update() override;
  virtual void Init(int gold);
  void OnClickCollect();
  void OnClickMultiply();
  // The rewarded video's answer (also the free multiply on the first level, with 1).
  void OnMultiplyRewarded(int value);

  int Gold() const { return _gold; }
  bool IsShowAd() const { return isShowAd; }
  int LastPaid() const { return lastPaid_; }

  eng::Ref<eng::Button> btnCollectGold, btnX3Coin;
  eng::Ref<eng::Text> txtCoin, txtCoinBonus, txtCoinBonusFree;
  eng::Ref<ForceBar> forceBar;
  eng::Ref<eng::GameObject> objFx;
  // The collect button wakes up after this, so the multiplier gets its moment first.
  float collectDelay = 1.2f;

 protected:
  virtual void CalculateGold(int gold) { _gold = gold; }

  int _gold = 0;
  bool isShowAd = false;

 private:
  int Multiplier() const;
  void SetCollectInteractable(bool on);
  // A popup of the screen's own (reward, free skin) that is up or on its way.
  bool PopupOpen() const;
  eng::Routine IEShowFx();
  eng::Routine IEEnableCollect();
  eng::Routine IELeave(bool isShowInter);

  bool leaving_ = false;
  int lastPaid_ = 0;
};
