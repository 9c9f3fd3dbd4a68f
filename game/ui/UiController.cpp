/*
 * Forwards open, close and toggle requests to the screens and objects it references, skipping any
 * reference that is not set. Plain screens only need Show, while the win screen and reward popup
 * are also handed their data.
 */
#include "game/ui/UiController.h"

#include "game/ui/screens/PopupRewardEndGame.h"
#include "game/ui/screens/PopupShowRewards.h"

namespace {
void Open(UICanvas* canvas) {
  if (canvas) canvas->Show(true, true);
}
void SetActive(eng::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}
}  // namespace

void UiController::OpenUiLose() { Open(UiLose.Get()); }
void UiController::OpenUiComplete() { Open(_UIComplete.Get()); }

void UiController::OpenUiWin(int gold) {
  // The leading :: names the class, because the member of the same name hides it here.
  if (::UiWin* win = UiWin.Get()) {
    // Shown first, then filled: Init runs on a screen that is already open.
    win->Show(true, true);
    win->Init(gold);
  }
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
  if (::PopupRewardEndGame* popup = PopupRewardEndGame.Get()) {
    // Passes false for isHideMain, unlike the other screens opened here.
    popup->Show(true, false);
    popup->Init(reward, type);
  }
}

void UiController::OpenShopCharacter() { Open(ShopCharater.Get()); }
void UiController::OpenLoading(bool isLoading) { SetActive(Loading.Get(), isLoading); }

void UiController::SetLevelDesription() {
  if (UILevelDescription* d = _UILevelDescription.Get()) d->SetDescription();
}

void UiController::SetLevelDescriptionOff() {
  if (UILevelDescription* d = _UILevelDescription.Get()) d->TurnOff();
}

void UiController::ShowTutHand() { SetActive(TutHand.Get(), true); }
void UiController::HideTutHand() { SetActive(TutHand.Get(), false); }

ENG_REGISTER(UiController);
