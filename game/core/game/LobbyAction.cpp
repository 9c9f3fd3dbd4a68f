/*
 * Decides what a newly registered level opens into: play at once, a bonus offer, or the lobby
 * screen with its music. Exit hides the screen and stops the music whichever way was taken.
 */
#include "game/core/game/LobbyAction.h"

#include "game/core/data/PlayerDataManager.h"
#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/ui/UiController.h"

namespace Pegasus::FSM {

void LobbyAction::OnEnter() {
  PegasusFSMAction::OnEnter();
  GameManager& gm = GetGameManager();
  LevelManager* lm = gm.GetLevelManager();
  if (lm && lm->armSkinChanger) GamePorts::meta().TryNewSkin(*lm);
  if (gm.playModeType == PlayModeType::HSQUEST || gm.playModeType == PlayModeType::STORY) {
    // This changes state from inside OnEnter, so the return must follow, or the lobby would be
    // shown over the running level.
    gm.StartLevel();  // quest and story levels skip the lobby
    return;
  }
  // The offer is tried last, only for a bonus level still locked. The default port answers false,
  // so the lobby opens as usual.
  if (gm.DataLevel()->GetLevelType() == LevelType::Bonus && !PlayerDataManager::GetUnlockLevelBonus() &&
      GamePorts::meta().OpenBonusLevelOffer())
    return;
  if (UiController* ui = gm.GetUiController()) ShowCanvas(ui->UiMainLobby.Get(), true);
  GamePorts::sound().PlayLobbyMusic();
}

void LobbyAction::OnExit() {
  PegasusFSMAction::OnExit();
  if (UiController* ui = GetGameManager().GetUiController()) ShowCanvas(ui->UiMainLobby.Get(), false);
  GamePorts::sound().StopLobbyMusic();
}

}  // namespace Pegasus::FSM
