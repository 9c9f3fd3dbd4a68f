/*
 * Picks the buttons that suit the play mode each time the bar is shown, and turns their presses
 * into level loads. Normal play gets retry at once and skip after a delay; a house quest gets only
 * back. Each way out calls OnBackPressed first and then has GameManager load a level, with skip
 * going through a rewarded video in between.
 */
#include "game/ui/screens/UIInGameBtn.h"

#include "game/core/game/GameManager.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/util/Helper.h"

namespace {
void SetActive(const eng::Ref<eng::Button>& b, bool on) {
  if (eng::Button* p = b.Get()) p->gameObject()->SetActive(on);
}
}  // namespace

void UIInGameBtn::Awake() {
  UiWire::OnClick(this, btnRetry, &UIInGameBtn::OnClickRetry);
  UiWire::OnClick(this, btnSkipLevel, &UIInGameBtn::OnClickSkip);
  UiWire::OnClick(this, btnBack, &UIInGameBtn::OnClickBack);
}

void UIInGameBtn::Show(bool _isShown, bool) {
  UICanvas::Show(_isShown, false);  // the level below stays
  // All three start hidden, so a button from the previous mode or level can't stay visible in
  // modes that don't use it.
  SetActive(btnRetry, false);
  SetActive(btnSkipLevel, false);
  SetActive(btnBack, false);
  GameManager* gm = GameManager::Instance();
  if (!_isShown || !gm) return;
  if (gm->playModeType == PlayModeType::NORMAL) {
    SetActive(btnRetry, true);
    StartCoroutine(ShowSkipLater());
  } else if (gm->playModeType == PlayModeType::HSQUEST) {
    SetActive(btnBack, true);
  }
}

eng::Routine UIInGameBtn::ShowSkipLater() {
  // The delay counts from the showing that started this coroutine.
  co_await eng::WaitForSeconds{static_cast<float>(timeToSkip)};
  SetActive(btnSkipLevel, true);
}

void UIInGameBtn::OnClickRetry() {
  OnBackPressed();
  if (GameManager* gm = GameManager::Instance()) gm->LoadLevel();
  UiSounds::Button();
}

void UIInGameBtn::OnClickSkip() {
  // Hidden before the video is requested, so a second press can't ask for another one.
  SetActive(btnSkipLevel, false);
  // The answer can come after this bar is gone; the Ref then tests false and the answer is
  // dropped.
  eng::Ref<UIInGameBtn> self(this);
  Pegasus::PegasusAdManager::ShowAdsReward([self](int value) { if (self) self->OnSkipRewarded(value); },
                                  Helper::PlacementVideoRewardSkip, true);
  UiSounds::Button();
}

void UIInGameBtn::OnSkipRewarded(int value) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  if (value > 0) gm->IncreaseLevel();
  OnBackPressed();
  gm->LoadLevel();  // a video that did not pay replays the level
}

void UIInGameBtn::OnClickBack() {
  OnBackPressed();
  if (GameManager* gm = GameManager::Instance()) {
    // The mode changes before the load, so the level is loaded with normal play already set.
    gm->ChangePlayMode(PlayModeType::NORMAL);
    gm->LoadLevel();
  }
  UiSounds::Button();
}

ENG_REGISTER(UIInGameBtn);
