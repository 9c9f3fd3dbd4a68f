#include "game/ui/screens/UiWin.h"

#include "engine/runtime/Application.h"
#include "game/core/game/GameManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/services/PegasusAdManager.h"
#include "game/ui/MetaSound.h"
#include "game/ui/UiController.h"
#include "game/util/Yielders.h"

namespace {
constexpr const char* kVideoMultiply = "video_x3_gold_end_game";
constexpr const char* kInterstitial = "end_game_win";

int DisplayLevel() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->DataLevel() ? gm->DataLevel()->DisplayLevel() : 1;
}
void SetVisible(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void SetChildVisible(eng::Component* c, int index, bool on) {
  if (c && c->transform()->childCount() > index) c->transform()->GetChild(index)->gameObject()->SetActive(on);
}
}  // namespace

void UiWin::Awake() {
  if (eng::Button* b = btnCollectGold.Get()) b->onClick.AddListener([this] { OnClickCollect(); });
  if (eng::Button* b = btnX3Coin.Get()) b->onClick.AddListener([this] { OnClickMultiply(); });
}

void UiWin::Init(int gold) {
  leaving_ = false;
  lastPaid_ = 0;
  if (eng::GameObject* fx = objFx.Get()) fx->SetActive(false);
  CalculateGold(gold);
  if (eng::Text* t = txtCoin.Get()) t->SetText("COLLECT " + std::to_string(Gold()));
  SetVisible(btnX3Coin.Get(), true);
  if (eng::Button* b = btnX3Coin.Get()) b->SetInteractable(true);
  SetCollectInteractable(false);
  if (ForceBar* bar = forceBar.Get())
    if (HandleSlideAnimation* slide = bar->handleAnimation.Get()) slide->Play();  // stopped by the last multiply
  // The review prompt is the WinRatePrompt beside this screen: it asks once, when due.
  StartCoroutine(IEShowFx());
  const int level = DisplayLevel();
  isShowAd = level > 1;
  SetChildVisible(btnX3Coin.Get(), 0, level > 1);
  SetChildVisible(btnX3Coin.Get(), 1, level < 2);
  SetVisible(btnCollectGold.Get(), level > 1);
  StartCoroutine(IEEnableCollect());
  SetupRewardEndGame();
}

void UiWin::Update() {
  const std::string bonus = "+" + std::to_string(Multiplier() * Gold());
  if (eng::Text* t = txtCoinBonus.Get()) t->SetText(bonus);
  if (eng::Text* t = txtCoinBonusFree.Get()) t->SetText(bonus);
}

int UiWin::Multiplier() const {
  const ForceBar* bar = forceBar.Get();
  return bar ? bar->GetValue() : 1;
}

void UiWin::SetCollectInteractable(bool on) {
  if (eng::Button* b = btnCollectGold.Get()) b->SetInteractable(on);
}

void UiWin::OnClickCollect() {
  if (leaving_) return;  // one payout per win, however often the buttons are pressed
  leaving_ = true;
  MetaSound::RewardClick();
  lastPaid_ = Gold();
  if (GameManager* gm = GameManager::Instance()) gm->GetProfile().AddGold(Gold(), "end_game");
  StartCoroutine(IELeave(true));
}

void UiWin::OnClickMultiply() {
  if (leaving_) return;
  if (!isShowAd) {
    OnMultiplyRewarded(1);
    return;
  }
  // The answer comes later; a video that fails or is missing pays nothing and leaves the
  // screen as it was (the ad service shows the message).
  Pegasus::PegasusAdManager::ShowAdsReward([this, self = eng::Ref<UiWin>(this)](int value) {
    if (self) self->OnMultiplyRewarded(value);
  }, kVideoMultiply, true);
}

void UiWin::OnMultiplyRewarded(int value) {
  if (leaving_ || (value <= 0 && !IsShow())) return;
  leaving_ = true;
  SetVisible(btnX3Coin.Get(), false);
  SetCollectInteractable(false);
  if (ForceBar* bar = forceBar.Get()) bar->StopRunning();
  lastPaid_ = Gold() * Multiplier();  // read once the bar has stopped
  if (GameManager* gm = GameManager::Instance()) gm->GetProfile().AddGold(lastPaid_, "video_reward_end_game");
  MetaSound::Reward();
  StartCoroutine(IELeave(false));
}

bool UiWin::PopupOpen() const {
  if (IsRewardPending()) return true;
  for (UICanvas* c : GetComponentsInChildren<UICanvas>())
    if (c != this && c->IsShow()) return true;
  return false;
}

eng::Routine UiWin::IEShowFx() {
  co_await Yielders::Get(kFxDelay);
  if (eng::GameObject* fx = objFx.Get()) fx->SetActive(true);
}

eng::Routine UiWin::IEEnableCollect() {
  co_await Yielders::Get(collectDelay);
  if (!leaving_) SetCollectInteractable(true);
}

eng::Routine UiWin::IELeave(bool isShowInter) {
  co_await Yielders::Get(kLeaveDelay);
  // The reward popup or the free-skin offer is answered before the next level comes.
  eng::WaitWhile popupUp{[this] { return PopupOpen(); }};
  co_await popupUp;
  if (isShowInter) {
    Pegasus::PegasusAdManager::ShowInterstitial(kInterstitial);
    // The app is in the background while the ad is up; the next level comes once it is back,
    // so nothing of it starts behind the ad.
    co_await eng::NextFrame{};
    eng::WaitWhile adUp{[] { return eng::Application::isPaused(); }};
    co_await adUp;
  }
  if (GameManager* gm = GameManager::Instance()) gm->LoadLevel();
  OnBackPressed();  // last: closing the screen ends this routine
}

ENG_REGISTER(UiWin);
