#pragma once
// Base of the game-state actions: raises Entered, Updated and Exited after the base hooks.
#include <functional>

#include "game/core/fsm/FSMAction.h"
#include "game/core/game/GameEnums.h"

class GameManager;

namespace Pegasus::FSM {

class PegasusFSMAction : public Common::FSM::FSMAction {
 public:
  PegasusFSMAction(GameManager& gameManager, Common::FSM::FSMState* owner)
      : FSMAction(owner), gameManager_(gameManager) {}

  std::function<void()> Entered;
  std::function<void()> Updated;
  std::function<void()> Exited;

  void OnEnter() override {
    FSMAction::OnEnter();
    if (Entered) Entered();
  }
  void OnUpdate() override {
    FSMAction::OnUpdate();
    if (Updated) Updated();
  }
  void OnExit() override {
    FSMAction::OnExit();
    if (Exited) Exited();
  }

 protected:
  GameManager& GetGameManager() const { return gameManager_; }

 private:
  GameManager& gameManager_;
};

// Declared for a revive state the game never builds.
class ReviveAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
};

class LobbyAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
  void OnEnter() override;
  void OnExit() override;
};

class InGameAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
  void OnEnter() override;
  void OnExit() override;
};

class EndgameAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
  void OnEnter() override;
  void OnExit() override;

 private:
  void ProcessResult(LevelResult result);
  LevelResult playedResult_ = LevelResult::NotDecided;  // the result whose sound plays until the state is left
};

}  // namespace Pegasus::FSM
