// The three game-state actions: what entering and leaving lobby, in game and end game does.
#include "game/core/game/GameManager.h"
#include "game/core/game/GamePorts.h"
#include "game/core/levelplay/PrefabStorage.h"

namespace Pegasus::FSM {

namespace {

// Accepts a null canvas, so callers can pass an unset UI reference straight in.
void ShowCanvas(UICanvas* canvas, bool show) {
  if (canvas) canvas->Show(show, true);
}

}  // namespace

// ============================================================ lobby

void LobbyAction::OnEnter() {
  PegasusFSMAction::OnEnter();
  GameManager& gm = GetGameManager();
  LevelManager* lm = gm.GetLevelManager();
  // Comes before the early returns below, so quest and story levels get this call too.
  if (lm && lm->armSkinChanger) GamePorts::meta().TryNewSkin(*lm);
  if (gm.playModeType == PlayModeType::HSQUEST || gm.playModeType == PlayModeType::STORY) {
    gm.StartLevel();  // quest and story levels skip the lobby
    return;
  }
  // The offer is opened only for a bonus level that is still locked, since the tests run left to
  // right. If it reports true, the lobby screen and music are skipped; if false, the normal lobby
  // follows.
  if (gm.DataLevel()->GetLevelType() == LevelType::Bonus && !PlayerDataManager::GetUnlockLevelBonus() &&
      GamePorts::meta().OpenBonusLevelOffer())
    return;
  if (UiController* ui = gm.GetUiController()) ShowCanvas(ui->UiMainLobby.Get(), true);
  GamePorts::sound().PlayLobbyMusic();
}

// Runs the same steps whichever way OnEnter ended, so the canvas may be hidden and the music
// stopped without having been started.
void LobbyAction::OnExit() {
  PegasusFSMAction::OnExit();
  if (UiController* ui = GetGameManager().GetUiController()) ShowCanvas(ui->UiMainLobby.Get(), false);
  GamePorts::sound().StopLobbyMusic();
}

// ============================================================ in game

void InGameAction::OnEnter() {
  PegasusFSMAction::OnEnter();
  GameManager& gm = GetGameManager();
  GamePorts::sound().EnableCollisionSound();
  GamePorts::sound().PlayGameMusic();
  // Sound and level start come before the UI check, so a level still runs when there is no UI
  // controller.
  if (LevelManager* lm = gm.GetLevelManager()) lm->StartLevel();
  UiController* ui = gm.GetUiController();
  if (!ui) return;
  ui->SetLevelDesription();
  ShowCanvas(ui->_UIInGameBtn.Get(), true);
  // The hand appears for display level 1 or lower in normal mode; level 2, or level 1 in a quest,
  // goes without it.
  if (gm.DataLevel()->DisplayLevel() <= 1 && gm.playModeType == PlayModeType::NORMAL) ui->ShowTutHand();
}

void InGameAction::OnExit() {
  PegasusFSMAction::OnExit();
  if (UiController* ui = GetGameManager().GetUiController()) {
    ui->SetLevelDescriptionOff();
    ShowCanvas(ui->_UIInGameBtn.Get(), false);
    // Called whether or not the hand was shown, so the condition in OnEnter need not be repeated.
    ui->HideTutHand();
  }
  GamePorts::sound().StopCollisionSound();
  GamePorts::sound().StopGameMusic();
}

// ============================================================ end game

namespace {

// Does nothing when the storage or the effect is absent, so both ends of the state can call it
// freely.
void ActivateWinEffect(bool on) {
  if (PrefabStorage* storage = PrefabStorage::Instance())
    if (eng::GameObject* fx = storage->fxWinPrefab.Get()) fx->SetActive(on);
}

}  // namespace

// Branch order matters: story wins over any result, and a loss is handled before the quest test,
// so a lost quest level opens the lose screen and is not upgraded. Only branches that do not
// return reach the win log and effect at the end.
void EndgameAction::ProcessResult(LevelResult result) {
  GameManager& gm = GetGameManager();
  UiController* ui = gm.GetUiController();
  const int level = gm.CurrentLevel();
  bool story = gm.playModeType == PlayModeType::STORY;
  if (story) {
    if (ui) ui->OpenUiComplete();
  } else if (result == LevelResult::Lose) {
    if (ui) ui->OpenUiLose();
    GamePorts::analytics().LogEndGameLose(level);
    return;
  } else if (result == LevelResult::Win && gm.playModeType == PlayModeType::HSQUEST) {
    // The quest is upgraded before its win screen opens, so the screen opens after that change.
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
  LevelResult result = lm ? lm->Result() : LevelResult::NotDecided;
  ProcessResult(result);
  // Remembers which result's sound to stop on leaving.
  playedResult_ = result;
  GamePorts::sound().PlayResultSound(result);
}

void EndgameAction::OnExit() {
  PegasusFSMAction::OnExit();
  GamePorts::sound().StopResultSound(playedResult_);
  // Switches the effect off even after a loss, when it was not switched on here.
  ActivateWinEffect(false);
}

}  // namespace Pegasus::FSM
