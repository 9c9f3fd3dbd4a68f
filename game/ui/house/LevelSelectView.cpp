/*
 * Pressing the entry loads its own level through the game manager and then switches off the quest
 * list; without a game manager the press does nothing.
 */
#include "game/ui/house/LevelSelectView.h"

#include "game/core/game/GameManager.h"
#include "game/ui/UiController.h"
#include "game/ui/UiWire.h"

void LevelSelectView::Awake() { UiWire::OnClick(this, btnSelect, &LevelSelectView::OnSelect); }

void LevelSelectView::OnSelect() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->LoadSpecificLevel(level);
  if (UiController* ui = gm->GetUiController())
    if (eng::GameObject* list = ui->questlist.Get()) list->SetActive(false);
}

ENG_REGISTER(LevelSelectView);
