#pragma once
#include "game/core/game/GameEnums.h"
#include "game/core/game/PegasusFSMAction.h"

namespace Pegasus::FSM {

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
