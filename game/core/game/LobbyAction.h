/*
 * Action of the lobby state, which shows the lobby or moves straight on.
 */
#pragma once
#include "game/core/game/PegasusFSMAction.h"

namespace Pegasus::FSM {

class LobbyAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
  void OnEnter() override;
  void OnExit() override;
};

}  // namespace Pegasus::FSM
