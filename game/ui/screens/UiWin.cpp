#include "game/ui/screens/UiWin.h"

#include "game/core/game/GameManager.h"

void UiWin::Awake() {
  if (eng::Button* b = btnCollect.Get()) b->onClick.AddListener([this] { OnClickCollect(); });
}

void UiWin::Init(int gold) {
  gold_ = gold;
  collected_ = false;
  if (eng::Text* t = txtGold.Get()) t->SetText("+" + std::to_string(gold));
}

void UiWin::OnClickCollect() {
  if (collected_) return;  // one payout per win, however often the button is pressed
  collected_ = true;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->GetProfile().AddGold(gold_, "collect_end_game");
  Show(false, true);
  gm->LoadLevel();
}

ENG_REGISTER(UiWin);
