#include "game/ui/screens/UiLose.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UITweens.h"
#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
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
  tween.Kill();
  ResetRetry();
  ShowSkip();
}

void UiLose::ResetRetry() {
  retryFade.Kill();
  if (eng::Button* b = btnRetry.Get()) b->SetInteractable(false);
  eng::Text* label = txtRetry.Get();
  if (!label) {
    if (eng::Button* b = btnRetry.Get()) b->SetInteractable(true);
    return;
  }
  label->SetColor(eng::Color(1, 1, 1, 0));
  eng::Ref<UiLose> self(this);
  retryFade = eng::DOFade(label, 0.8f, kRetryFade).SetDelay(kRetryDelay).SetTarget(this).OnComplete([self] {
    if (eng::Button* b = self ? self->btnRetry.Get() : nullptr) b->SetInteractable(true);
  });
}

void UiLose::ShowSkip() {
  eng::Button* skip = btnSkipLevel.Get();
  if (!skip) return;
  skip->gameObject()->SetActive(true);
  bool quest = IsQuest();
  SetActive(iconVideo.Get(), !quest);
  SetActive(textSkip.Get(), !quest);
  SetActive(textRetry.Get(), quest);
  eng::Image* ring = imgSkipLevelBg.Get();
  if (!ring) return;
  ring->SetFillAmount(0.0f);
  eng::Ref<eng::Button> s(skip);
  tween = eng::DOFillAmount(ring, 1.0f, kSkipSeconds).SetEase(eng::Ease::Linear).SetTarget(this).OnComplete([s] {
    if (s) s->gameObject()->SetActive(false);
  });
}

bool UiLose::CanSkip() const {
  eng::Button* skip = btnSkipLevel.Get();
  eng::Image* ring = imgSkipLevelBg.Get();
  return skip && skip->gameObject()->activeSelf() && (!ring || ring->fillAmount() < 1.0f);
}

void UiLose::OnClickRetry() {
  OnBackPressed();
  Pegasus::PegasusAdManager::ShowInterstitial(Helper::PlacementEndGameLose);
  if (GameManager* gm = GameManager::Instance()) gm->LoadLevel();
  UiSounds::Button();
}

void UiLose::OnClickSkip() {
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
  eng::Ref<UiLose> self(this);
  Pegasus::PegasusAdManager::ShowAdsReward([self](int value) { if (self) self->OnSkipRewarded(value); },
                                  Helper::PlacementVideoRewardSkip, true);
}

void UiLose::OnSkipRewarded(int value) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (value > 0) gm->IncreaseLevel();
  OnBackPressed();
  gm->LoadLevel();
}

ENG_REGISTER(UiLose);
