/*
 * Offers a retry that unlocks after a fade and a skip that expires with its ring, using the timers
 * in RetryAndSkipTimers. Every showing restarts both. In normal play skip leads to a rewarded
 * video whose answer decides whether the level advances; in a house quest the same button reloads
 * the quest level after an interstitial request.
 */
#include "game/ui/screens/UiLose.h"

#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/ui/screens/RetryAndSkipTimers.h"
#include "game/util/Helper.h"

namespace {
void SetActive(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
bool IsQuest() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->playModeType == PlayModeType::HSQUEST;
}
}  // namespace

void UiLose::Awake() {
  UiWire::OnClick(this, btnRetry, &UiLose::OnClickRetry);
  UiWire::OnClick(this, btnSkipLevel, &UiLose::OnClickSkip);
}

void UiLose::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, isHideMain);
  if (!_isShown) return;
  // The old ring tween must go before a new one starts: two would write the same fill, and the
  // older one would hide the skip button early.
  tween.Kill();
  ResetRetry();
  ShowSkip();
}

void UiLose::ResetRetry() {
  // Killed for the same reason: a leftover fade could unlock the button before the new delay is
  // over.
  retryFade.Kill();
  retryFade = RetryAndSkipTimers::FadeInRetry(txtRetry.Get(), btnRetry.Get(), this);
}

void UiLose::ShowSkip() {
  eng::Button* skip = btnSkipLevel.Get();
  if (!skip) return;
  // The previous countdown hides this button when it completes, so each showing has to turn it
  // back on.
  skip->gameObject()->SetActive(true);
  bool quest = IsQuest();
  // One button serves both modes: the video icon and skip text in normal play, the retry text in a
  // quest.
  SetActive(iconVideo.Get(), !quest);
  SetActive(textSkip.Get(), !quest);
  SetActive(textRetry.Get(), quest);
  tween = RetryAndSkipTimers::StartSkipRing(imgSkipLevelBg.Get(), skip, this);
}

bool UiLose::CanSkip() const { return RetryAndSkipTimers::SkipOpen(btnSkipLevel.Get(), imgSkipLevelBg.Get()); }

void UiLose::OnClickRetry() {
  OnBackPressed();
  Pegasus::PegasusAdManager::ShowInterstitial(Helper::PlacementEndGameLose);
  if (GameManager* gm = GameManager::Instance()) gm->LoadLevel();
  UiSounds::Button();
}

void UiLose::OnClickSkip() {
  // Checks the ring as well as the button, so a press arriving once the fill has reached 1 is
  // ignored.
  if (!CanSkip()) return;
  UiSounds::Button();
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (IsQuest()) {
    Pegasus::PegasusAdManager::ShowInterstitial(Helper::PlacementEndGameLose);
    OnBackPressed();
    gm->ReloadCurrQuestLevel();
    return;
  }
  // The video can outlast this screen, so the callback holds a Ref and does nothing once the
  // screen is destroyed.
  eng::Ref<UiLose> self(this);
  Pegasus::PegasusAdManager::ShowAdsReward([self](int value) { if (self) self->OnSkipRewarded(value); },
                                  Helper::PlacementVideoRewardSkip, true);
}

void UiLose::OnSkipRewarded(int value) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Only a positive value advances the level; the load below happens either way, so zero replays
  // the same level.
  if (value > 0) gm->IncreaseLevel();
  OnBackPressed();
  gm->LoadLevel();
}

ENG_REGISTER(UiLose);
