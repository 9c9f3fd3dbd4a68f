/*
 * Advances the stored reward count by one, then shows the result as an icon, two filling images
 * and a running percentage. SetupRewardEndGame drives everything: it picks the current reward,
 * saves the new count and, at the threshold, starts the coroutine that opens the popup. The count
 * is reset before that popup appears, so rewardPending_ and pendingRestore_ remember how to undo
 * the reset, and OnDisable does so if the screen goes away first.
 */
#include "game/ui/screens/RewardProgressCanvas.h"

#include "engine/render/Sprite.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UITweens.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/meta/DataTexture.h"
#include "game/meta/TypeDialogReward.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/ui/UiController.h"
#include "game/util/Helper.h"
#include "game/util/Yielders.h"

namespace {
// Restarts from empty each time, so the bar and the icon sweep up from zero even when the previous
// step left them partly filled.
void SetFill(eng::Image* image, float to) {
  if (!image) return;
  image->SetFillAmount(0);
  eng::DOFillAmount(image, to, RewardProgressCanvas::kFillSeconds);
}
int DisplayLevel() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 1;
}
}  // namespace

const DataRewardEndGame* RewardProgressCanvas::Rewards() const {
  return dataRewards ? dataRewards.get() : DataRewardEndGame::Get();
}

void RewardProgressCanvas::SetupRewardEndGame(bool isPopupScreen) {
  // Hidden before the early return below, so an amount from an earlier step can't linger; ShowIcon
  // turns it back on for an owned reward.
  if (eng::Text* t = txtCoinReward.Get()) t->gameObject()->SetActive(false);
  const DataRewardEndGame* data = Rewards();
  if (!data || data->Datas.empty()) return;  // no track authored: nothing to count towards
  int i = PlayerDataManager::GetCurrentIndexRewardEndGame();
  // A stored index can fall outside the track, for instance when the list has become shorter. It
  // restarts at the first reward, and the corrected index is saved so later readers agree with
  // what is shown here.
  if (i < 0 || i >= static_cast<int>(data->Datas.size())) {
    i = 0;
    PlayerDataManager::SetCurrentIndexRewardEndGame(0);
  }
  const RewardEndGame r = data->Datas[i];
  ShowIcon(r);
  const int n = PlayerDataManager::GetProcessReceiveRewardEndGame() + 1;
  PlayerDataManager::SetProcessReceiveRewardEndGame(n);
  // A threshold of zero or less counts as one, which also keeps the division below valid.
  const int needed = std::max(1, r.NumberWin);
  if (n >= needed) {
    PlayerDataManager::SetProcessReceiveRewardEndGame(0);
    rewardPending_ = true;
    // Keeps the count from before this step. With a threshold of 3 and a stored count of 2, n is
    // 3, the store goes to 0 and 2 is remembered; restoring 2 lets the next step reach 3 again.
    pendingRestore_ = n - 1;
    StartCoroutine(IEOpenPopup(r));
  } else if (isPopupScreen) {
    int from = NimbusRemoteConfig::GetIntConfig("config_show_rate_game", 1000);
    // The flag is written only while it is still 0, so another stored value is left alone.
    if (eng::PlayerPrefs::GetInt(Helper::KeyShowRate, 0) == 0 && DisplayLevel() >= from)
      eng::PlayerPrefs::SetInt(Helper::KeyShowRate, 1);
  }
  const float f = static_cast<float>(n) / static_cast<float>(needed);
  SetFill(imgProcessReward.Get(), f);
  SetFill(iconReward.Get(), f);
  // The cast drops the fraction: 1 of 3 gives 33 and 2 of 3 gives 66. Set this before
  // RunPercentCounter, which reads it as its target.
  percentReward = static_cast<int>(f * 100.0f);
  RunPercentCounter();
}

void RewardProgressCanvas::ShowIcon(const RewardEndGame& r) {
  const DataTexture* tex = DataTexture::Get();
  std::shared_ptr<eng::Sprite> icon;
  // An owned item is replaced by its coin amount, so the icon and the text must change together.
  if (PlayerDataManager::GetUnlockSkin(r.Type, r.Id)) {
    if (tex) icon = tex->IconCoin;
    if (eng::Text* t = txtCoinReward.Get()) {
      t->SetText("+" + std::to_string(r.NumberCoinReplace));
      t->gameObject()->SetActive(true);
    }
  } else if (tex) {
    switch (r.Type) {
      case TypeEquipment::Mask: icon = tex->GetIconSkill(r.Id); break;
      case TypeEquipment::Hat: icon = tex->GetIconHat(r.Id); break;
      case TypeEquipment::Skin: icon = tex->GetIconSkin(r.Id); break;
      case TypeEquipment::Pet: icon = tex->GetIconPet(r.Id); break;
      default: break;
    }
  }
  // Both images get the same sprite, but only iconReward is filled by the caller, so iconRewardBg
  // shows the whole shape behind it.
  for (eng::Image* img : {iconRewardBg.Get(), iconReward.Get()}) {
    if (!img) continue;
    img->SetSprite(icon);
    img->SetNativeSize();
  }
}

// One counter per screen, made on first use and re-aimed afterwards.
void RewardProgressCanvas::RunPercentCounter() {
  auto show = [this](int v) {
    if (eng::Text* t = txtProcessReward.Get()) t->SetText(std::to_string(v) + "%");
  };
  // SetAutoKill(false) keeps the finished tween active, which is what lets later steps reuse it
  // through ChangeValues. The completion callback reads percentReward when it runs, so it lands on
  // the newest target.
  if (!tweenCoin.IsActive()) {
    tweenCoin = eng::DOTween::To(this, [this] { return tmpPercent; },
                                 [this, show](int v) {
                                   tmpPercent = v;
                                   show(v);
                                 },
                                 percentReward, kFillSeconds)
                    .SetAutoKill(false)
                    .OnComplete([this, show] {
                      tmpPercent = percentReward;
                      show(tmpPercent);
                    });
    return;
  }
  tweenCoin.ChangeValues(tmpPercent, percentReward).Play();
}

// The reward is taken by value because the coroutine outlives the call that started it.
eng::Routine RewardProgressCanvas::IEOpenPopup(RewardEndGame r) {
  co_await Yielders::Get(kPopupDelay);
  // Cleared before the popup opens: from here on the step counts as delivered, and disabling the
  // screen must not give it back.
  rewardPending_ = false;
  GameManager* gm = GameManager::Instance();
  if (UiController* ui = gm ? gm->GetUiController() : nullptr) ui->OpenPopupReward(r, TypeDialogReward::END_GAME);
}

// A screen closed before its popup came up (its popup lives inside it) gives the step back, so
// the next step reaches the reward again instead of losing it.
void RewardProgressCanvas::OnDisable() {
  if (!rewardPending_) return;
  rewardPending_ = false;
  PlayerDataManager::SetProcessReceiveRewardEndGame(pendingRestore_);
}

ENG_REGISTER(RewardProgressCanvas);
