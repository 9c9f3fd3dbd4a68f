/*
 * Builds the three game states, gives each one action for its enter and exit work, and switches
 * between them on request. The constructor adds the states to the FSM base and keeps plain
 * pointers to them beside the actions it owns. ChangeState maps the enum value to one of those
 * pointers and passes it to the base class.
 */
#include "game/core/game/GameFSM.h"

#include "engine/runtime/Debug.h"
#include "game/core/game/EndgameAction.h"
#include "game/core/game/InGameAction.h"
#include "game/core/game/LobbyAction.h"
#include "game/core/fsm/FSMState.h"

namespace Pegasus::FSM {

GameFSM::GameFSM(GameManager& gameManager) : Common::FSM::FSM("Game FSM") {
  lobbyGameState_ = AddState(static_cast<int>(GameState::LOBBY));
  lobbyGameAction_ = std::make_unique<LobbyAction>(gameManager, lobbyGameState_);
  lobbyGameState_->AddAction(*lobbyGameAction_);
  inGameState_ = AddState(static_cast<int>(GameState::IN_GAME));
  inGameAction_ = std::make_unique<InGameAction>(gameManager, inGameState_);
  inGameState_->AddAction(*inGameAction_);
  endGameState_ = AddState(static_cast<int>(GameState::END_GAME));
  endGameAction_ = std::make_unique<EndgameAction>(gameManager, endGameState_);
  endGameState_->AddAction(*endGameAction_);
}

// Defaulted here because the header only forward-declares the actions, and unique_ptr needs their
// full types to delete them.
GameFSM::~GameFSM() = default;

void GameFSM::ChangeState(GameState state) {
  Common::FSM::FSMState* target = nullptr;
  switch (state) {
    case GameState::LOBBY: target = lobbyGameState_; break;
    case GameState::IN_GAME: target = inGameState_; break;
    case GameState::END_GAME: target = endGameState_; break;
  }
  // A value outside the three cases leaves target null, so the machine stays where it is.
  if (!target) {
    eng::Debug::LogError(std::to_string(static_cast<int>(state)) + " is not set up.");
    return;
  }
  // Recorded before the transition because entering the lobby can itself call ChangeState(IN_GAME)
  // for quest and story levels; written afterwards, LOBBY could overwrite that newer value.
  currentGameState_ = state;
  ChangeToState(*target);
}

}  // namespace Pegasus::FSM
