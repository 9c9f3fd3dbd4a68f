/*
 * Shows one end-of-game reward and settles it once. Init picks the picture and the buttons, the
 * reward appears after a delay, and the player then answers by video or by closing; answered_ lets
 * only the first answer through. A video grants the skin or coins and moves on to the next reward,
 * while closing grants nothing here and moves on only if the remote setting allows it.
 */
#include "game/ui/screens/PopupRewardEndGame.h"

#include "engine/render/Sprite.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/meta/DataTexture.h"
#include "game/meta/DataTextureSkin.h"
#include "game/services/NimbusRemoteConfig.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"
#include "game/util/Yielders.h"

namespace {
void SetVisible(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

void PopupRewardEndGame::Awake() {
  if (eng::Button* b = btnClose.Get()) b->onClick.AddListener([this] { OnClickClose(); });
  if (eng::Button* b = btnClaim.Get()) b->onClick.AddListener([this] { OnClickClose(); });
  if (eng::Button* b = btnVideo.Get()) b->onClick.AddListener([this] { OnClickVideo(); });
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
  _reward = reward;
  // The popup can be filled again, so the previous answer is forgotten.
  answered_ = false;
  if (eng::GameObject* g = objParentRewards.Get()) g->SetActive(false);
  SetVisible(txtCoinReplace.Get(), false);
  std::shared_ptr<eng::Sprite> icon;
  // A skin already owned is shown as the coins that replace it, with the coin picture.
  if (PlayerDataManager::GetUnlockSkin(reward.Type, reward.Id)) {
    if (const DataTexture* t = DataTexture::Get()) icon = t->IconCoin;
    if (eng::Text* t = txtCoinReplace.Get()) {
      t->SetText("+" + std::to_string(reward.NumberCoinReplace));
      t->gameObject()->SetActive(true);
    }
  } else if (const DataTextureSkin* d = DataTextureSkin::Get()) {
    icon = d->GetIcon(reward.Type, reward.Id);
  }
  if (eng::Image* img = imgIcon.Get()) {
    img->SetSprite(icon);
    img->SetNativeSize();
  }
  const bool endGame = type == TypeDialogReward::END_GAME;
  SetVisible(btnClaim.Get(), !endGame);
  SetVisible(btnVideo.Get(), endGame);
  SetVisible(btnClose.Get(), endGame);
  // Outside the end-of-game dialog the amount stays hidden, even if it was set just above.
  if (!endGame) SetVisible(txtCoinReplace.Get(), false);
  if (gameObject()->activeInHierarchy()) StartCoroutine(IEReveal());
}

eng::Routine PopupRewardEndGame::IEReveal() {
  co_await Yielders::Get(revealDelay);
  ActiveReward();
}

void PopupRewardEndGame::ActiveReward() {
  if (eng::GameObject* g = objParentRewards.Get()) g->SetActive(true);
  MetaSound::Reward();
}

void PopupRewardEndGame::OnClickVideo() {
  MetaSound::Button();
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<PopupRewardEndGame>(this)](int value) {
    if (self) self->OnVideoRewarded(value);
  }, kPlacement, true);
}

void PopupRewardEndGame::OnVideoRewarded(int value) {
  // A positive answer counts even after the popup is hidden; zero or less counts only while it is
  // still shown, and nothing counts once answered_ is set.
  if (answered_ || (value <= 0 && !IsShow())) return;
  answered_ = true;
  // Asked again here, as the skin may have been unlocked since Init.
  if (PlayerDataManager::GetUnlockSkin(_reward.Type, _reward.Id)) {
    if (GameManager* gm = GameManager::Instance())
      gm->GetProfile().AddGold(_reward.NumberCoinReplace, kPlacement);
  } else {
    PlayerDataManager::SetUnlockSkin(_reward.Type, _reward.Id);
    PlayerDataManager::SetIdEquipSkin(_reward.Type, _reward.Id);
  }
  NextReward();
  OnBackPressed();
}

void PopupRewardEndGame::OnClickClose() {
  if (answered_) return;
  answered_ = true;
  // True by default, which gives the reward up; when false the index stays on this reward.
  if (NimbusRemoteConfig::GetBoolConfig(kLoseItKey, true)) NextReward();
  OnBackPressed();
  MetaSound::Button();
}

void PopupRewardEndGame::NextReward() {
  PlayerDataManager::SetProcessReceiveRewardEndGame(0);
  PlayerDataManager::SetCurrentIndexRewardEndGame(PlayerDataManager::GetCurrentIndexRewardEndGame() + 1);
}

ENG_REGISTER(PopupRewardEndGame);
