#include "game/ui/screens/UiMainLobby.h"

#include "game/core/game/GameManager.h"

void UiMainLobby::Awake() {
  if (eng::Button* b = btnPlay.Get()) b->onClick.AddListener([this] { OnClickBtnPlay(); });
}

void UiMainLobby::OnClickBtnPlay() {
  if (GameManager* gm = GameManager::Instance()) gm->StartLevel();
}

ENG_REGISTER(UiMainLobby);
