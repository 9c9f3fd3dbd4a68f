#pragma once
// Base of the game-state actions: raises Entered, Updated and Exited after the base hooks.
#include <functional>

#include "game/core/fsm/FSMAction.h"
#include "game/core/game/GameEnums.h"

class GameManager;
class UICanvas;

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
  // Screens may be missing (tests, a scene without UI): a null canvas is left alone.
  static void ShowCanvas(UICanvas* canvas, bool show);

 private:
  GameManager& gameManager_;
};

}  // namespace Pegasus::FSM
