/*
 * Opens story play and routes its buttons. Showing it opens the story list and loads the stored
 * entry beneath it; going back hides the screen first and then returns to the main track.
 */
#include "game/ui/story/UIStory.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/UiWire.h"
#include "game/ui/story/PnlSelectLevelStory.h"
#include "game/ui/story/StoryFlow.h"

void UIStory::Awake() {
  UiWire::OnClick(this, btnBack, &UIStory::OnClickBtnBack);
  UiWire::OnClick(this, btnReplay, &UIStory::OnClickBtnReplay);
  UiWire::OnClick(this, btnSelectLevel, &UIStory::OnClickBtnSelectLevel);
}

void UIStory::Show(bool _isShown, bool isHideMain) {
  UICanvas::Show(_isShown, isHideMain);
  if (!_isShown) return;
  // Applies the remembered flag again, so a mark set while the screen was closed appears on
  // opening.
  ShowNoti(noti_);
  // Enabling the list turns the in-game buttons off on the game controller before the level is
  // loaded.
  ShowPnlSelectStoryLevel(true);
  if (GameManager* gm = GameManager::Instance()) gm->LoadSpecificStoryLevel(PlayerDataManager::GetCurrentLevelStory(), true);
}

void UIStory::OnClickBtnBack() {
  Show(false, true);
  StoryFlow::BackToMainTrack();
  UiSounds::Button();
}

void UIStory::OnClickBtnReplay() {
  if (GameManager* gm = GameManager::Instance()) gm->ReloadCurrStoryLevel();
}

void UIStory::OnClickBtnSelectLevel() { ShowPnlSelectStoryLevel(true); }

void UIStory::ShowPnlSelectStoryLevel(bool shown) {
  if (PnlSelectLevelStory* p = pnlSelectLevelStory.Get()) p->gameObject()->SetActive(shown);
}

void UIStory::ShowNoti(bool status) {
  noti_ = status;
  if (eng::GameObject* n = selectLevelNoti.Get()) n->SetActive(status);
}

ENG_REGISTER(UIStory);
