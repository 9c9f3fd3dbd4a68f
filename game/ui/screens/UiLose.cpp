#include "game/ui/screens/UiLose.h"

#include "game/core/game/GameManager.h"

void UiLose::Awake() {
  if (eng::Button* b = btnRetry.Get()) b->onClick.AddListener([this] { OnClickRetry(); });
}

void UiLose::OnClickRetry() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  Show(false, true);
  gm->LoadLevel();  // the progression did not move, so this reloads the same level
}

ENG_REGISTER(UiLose);
