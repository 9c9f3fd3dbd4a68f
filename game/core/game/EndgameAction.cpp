/*
 * Shows the outcome of a level when the end state is entered and clears it away when the state is
 * left. OnEnter takes the result from the level manager, and ProcessResult picks the screen,
 * analytics entry and win effect by play mode and result.
 */
#include "game/core/game/EndgameAction.h"

#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/core/levelplay/PrefabStorage.h"
#include "game/ui/UiController.h"

namespace Pegasus::FSM {

namespace {

void ActivateWinEffect(bool on) {
  if (PrefabStorage* storage = PrefabStorage::Instance())
    if (eng::GameObject* fx = storage->fxWinPrefab.Get()) fx->SetActive(on);
}

}  // namespace

void EndgameAction::ProcessResult(LevelResult result) {
  GameManager& gm = GetGameManager();
  UiController* ui = gm.GetUiController();
  const int level = gm.CurrentLevel();
  bool story = gm.playModeType == PlayModeType::STORY;
  // Tested before the result, so a story level opens the complete screen and logs a win whatever
  // the result is.
  if (story) {
    if (ui) ui->OpenUiComplete();
  } else if (result == LevelResult::Lose) {
    if (ui) ui->OpenUiLose();
    GamePorts::analytics().LogEndGameLose(level);
    return;
  } else if (result == LevelResult::Win && gm.playModeType == PlayModeType::HSQUEST) {
    GamePorts::meta().UpgradeCurrHSQuest();
    if (ui) ui->OpenUiWin(500);
  } else if (result == LevelResult::Win) {
    if (ui) ui->OpenUiWin(100);
    if (GamePorts::meta().IsTryNewSkin()) GamePorts::meta().OpenFreeSkinOffer();
    GamePorts::meta().AddNewHSQuest();
  } else {
    return;  // not decided: nothing to show
  }
  GamePorts::analytics().LogEndGameWin(level);
  ActivateWinEffect(true);
}

void EndgameAction::OnEnter() {
  PegasusFSMAction::OnEnter();
  LevelManager* lm = GetGameManager().GetLevelManager();
  // Without a level manager the result is NotDecided, which outside story mode shows no screen.
  LevelResult result = lm ? lm->Result() : LevelResult::NotDecided;
  ProcessResult(result);
  // Kept so that OnExit stops the sound that was started, without asking the level manager again.
  playedResult_ = result;
  GamePorts::sound().PlayResultSound(result);
}

void EndgameAction::OnExit() {
  PegasusFSMAction::OnExit();
  GamePorts::sound().StopResultSound(playedResult_);
  ActivateWinEffect(false);
}

}  // namespace Pegasus::FSM
