/*
 * Offers the next story entry for a limited time beside a way back to the main track. Show closes
 * the story list, restarts both timers and sets the labels by whether the next entry is free. A
 * skip click goes through CanSkip and OnReward, which loads a free entry directly and a paid one
 * through OnRewardedVideo.
 */
#include "game/ui/story/UIComplete.h"

#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/ui/screens/RetryAndSkipTimers.h"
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
  // Stops the ring of an earlier showing before StartCountdown overwrites its handle; FadeInRetry
  // does the same for the fade.
  tween.Kill();
  FadeInRetry();
  if (eng::Button* skip = btnSkipLevel.Get()) skip->gameObject()->SetActive(true);
  GameManager* gm = GameManager::Instance();
  // Read once per showing and kept, so labels and click agree on whether a video is needed.
  // Without a game controller the entry counts as not free.
  isNextStoryLevelFree = gm && gm->IsNextStoryIsFree();
  SetActive(iconVideo, !isNextStoryLevelFree);
  SetActive(textSkip, !isNextStoryLevelFree);
  SetActive(textRetry, isNextStoryLevelFree);
  StartCountdown();
  (void)isHideMain;
}

void UIComplete::FadeInRetry() {
  retryFade.Kill();
  retryFade = RetryAndSkipTimers::FadeInRetry(txtRetry.Get(), btnRetry.Get(), this);
}

void UIComplete::StartCountdown() {
  tween = RetryAndSkipTimers::StartSkipRing(imgSkipLevelBg.Get(), btnSkipLevel.Get(), this);
}

bool UIComplete::CanSkip() const { return RetryAndSkipTimers::SkipOpen(btnSkipLevel.Get(), imgSkipLevelBg.Get()); }

void UIComplete::OnClickBtnRetry() {
  Show(false, true);
  Pegasus::PegasusAdManager::ShowInterstitial(kNoNextPlacement);
  // The story screen is closed as well, since the main track takes over from here.
  if (UIStory* story = uiStory.Get()) story->Show(false, true);
  StoryFlow::BackToMainTrack();
  UiSounds::Button();
}

void UIComplete::OnClickBtnRevive() {
  if (!CanSkip()) return;
  // The 1 is no ad result: it just passes the check in OnReward, which then picks the free or the
  // video way.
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
  // The screen closes with or without a reward; only the reward loads the next entry.
  Show(false, true);
}

ENG_REGISTER(UIComplete);
