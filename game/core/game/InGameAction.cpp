/*
 * Switches play on and off. Entering starts the sounds, then the level, then the in-game screen;
 * leaving takes down the screen and stops the sounds.
 */
#include "game/core/game/InGameAction.h"

#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/progression/ILevelInfo.h"
#include "game/ui/UiController.h"

namespace Pegasus::FSM {

void InGameAction::OnEnter() {
  PegasusFSMAction::OnEnter();
  GameManager& gm = GetGameManager();
  GamePorts::sound().EnableCollisionSound();
  GamePorts::sound().PlayGameMusic();
  if (LevelManager* lm = gm.GetLevelManager()) lm->StartLevel();
  UiController* ui = gm.GetUiController();
  // Sound and level start come before this check, so a scene without UI still plays.
  if (!ui) return;
  ui->SetLevelDesription();
  ShowCanvas(ui->_UIInGameBtn.Get(), true);
  // The hand appears for a displayed level of 1 or below, and not for quest or story levels.
  if (gm.DataLevel()->DisplayLevel() <= 1 && gm.playModeType == PlayModeType::NORMAL) ui->ShowTutHand();
}

void InGameAction::OnExit() {
  PegasusFSMAction::OnExit();
  if (UiController* ui = GetGameManager().GetUiController()) {
    ui->SetLevelDescriptionOff();
    ShowCanvas(ui->_UIInGameBtn.Get(), false);
    ui->HideTutHand();
  }
  GamePorts::sound().StopCollisionSound();
  GamePorts::sound().StopGameMusic();
}

}  // namespace Pegasus::FSM
