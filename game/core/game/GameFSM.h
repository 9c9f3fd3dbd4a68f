#pragma once
// The game-state machine: lobby, in game, end game. States change only through ChangeState.
#include <memory>

#include "game/core/fsm/FSM.h"
#include "game/core/game/GameEnums.h"

class GameManager;

namespace Pegasus::FSM {

class LobbyAction;
class InGameAction;
class EndgameAction;

class GameFSM : public Common::FSM::FSM {
 public:
  explicit GameFSM(GameManager& gameManager);
  ~GameFSM() override;

  GameState CurrentGameState() const { return currentGameState_; }
  // Asking for the current state exits and re-enters it.
  void ChangeState(GameState state);

  Common::FSM::FSMState* ReviveGameState() const { return nullptr; }
  Common::FSM::FSMState* PreparationState() const { return nullptr; }

 private:
  GameState currentGameState_ = GameState::LOBBY;
  Common::FSM::FSMState* lobbyGameState_;
  std::unique_ptr<LobbyAction> lobbyGameAction_;
  Common::FSM::FSMState* inGameState_;
  std::unique_ptr<InGameAction> inGameAction_;
  Common::FSM::FSMState* endGameState_;
  std::unique_ptr<EndgameAction> endGameAction_;
};

}  // namespace Pegasus::FSM
