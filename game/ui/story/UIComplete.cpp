#include "game/ui/story/UIComplete.h"

#include "engine/tween/Ease.h"
#include "engine/ui/UITweens.h"
#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/ui/story/PnlSelectLevelStory.h"
#include "game/ui/story/StoryFlow.h"
#include "game/ui/story/UIStory.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void UIComplete::Awake() {
  UiWire::OnClick(this, btnRetry, &UIComplete::OnClickBtnRetry);
  UiWire::OnClick(this, btnSkipLevel, &UIComplete::OnClickBtnRevive);
}

void UIComplete::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, false);
  if (!IsShow()) return;
  if (PnlSelectLevelStory* list = PnlSelectLevelStory::Instance()) list->gameObject()->SetActive(false);
  tween.Kill();
  FadeInRetry();
  if (eng::Button* skip = btnSkipLevel.Get()) skip->gameObject()->SetActive(true);
  GameManager* gm = GameManager::Instance();
  isNextStoryLevelFree = gm && gm->IsNextStoryIsFree();
  SetActive(iconVideo, !isNextStoryLevelFree);
  SetActive(textSkip, !isNextStoryLevelFree);
  SetActive(textRetry, isNextStoryLevelFree);
  StartCountdown();
  (void)isHideMain;
}

void UIComplete::FadeInRetry() {
  retryFade.Kill();
  eng::Button* retry = btnRetry.Get();
  if (retry) retry->SetInteractable(false);
  eng::Text* label = txtRetry.Get();
  if (!label) {
    if (retry) retry->SetInteractable(true);
    return;
  }
  label->SetColor(eng::Color(1, 1, 1, 0));
  retryFade = eng::DOFade(label, 0.8f, kRetryFade).SetDelay(kRetryDelay).SetTarget(this).OnComplete([self = eng::Ref<UIComplete>(this)] {
    if (eng::Button* b = self ? self->btnRetry.Get() : nullptr) b->SetInteractable(true);
  });
}

void UIComplete::StartCountdown() {
  eng::Image* bar = imgSkipLevelBg.Get();
  eng::Button* skip = btnSkipLevel.Get();
  if (!bar || !skip) return;
  bar->SetFillAmount(0.0f);
  tween = eng::DOFillAmount(bar, 1.0f, kSkipSeconds).SetEase(eng::Ease::Linear).SetTarget(this).OnComplete([s = eng::Ref<eng::Button>(skip)] {
    if (s) s->gameObject()->SetActive(false);
  });
}

bool UIComplete::CanSkip() const {
  eng::Button* skip = btnSkipLevel.Get();
  eng::Image* bar = imgSkipLevelBg.Get();
  return skip && skip->gameObject()->activeSelf() && (!bar || bar->fillAmount() < 1.0f);
}

void UIComplete::OnClickBtnRetry() {
  Show(false, true);
  Pegasus::PegasusAdManager::ShowInterstitial(kNoNextPlacement);
  if (UIStory* story = uiStory.Get()) story->Show(false, true);
  StoryFlow::BackToMainTrack();
  UiSounds::Button();
}

void UIComplete::OnClickBtnRevive() {
  if (!CanSkip()) return;
  OnReward(1);
  UiSounds::Button();
}

void UIComplete::OnReward(int x) {
  if (x <= 0) return;
  if (isNextStoryLevelFree) {
    Pegasus::PegasusAdManager::ShowInterstitial(kFreePlacement);
    Show(false, true);
    if (GameManager* gm = GameManager::Instance()) gm->LoadNextStoryLevel(true);
    return;
  }
  Pegasus::PegasusAdManager::ShowAdsReward([self = eng::Ref<UIComplete>(this)](int v) {
    if (self) self->OnRewardedVideo(v);
  }, kVideoPlacement, true);
}

void UIComplete::OnRewardedVideo(int x) {
  if (x > 0)
    if (GameManager* gm = GameManager::Instance()) gm->LoadNextStoryLevel(isNextStoryLevelFree);
  Show(false, true);
}

ENG_REGISTER(UIComplete);
