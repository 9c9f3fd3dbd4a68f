#pragma once
#include "game/core/game/PegasusFSMAction.h"

namespace Pegasus::FSM {

// Declared for a revive state the game never builds.
class ReviveAction : public PegasusFSMAction {
 public:
  using PegasusFSMAction::PegasusFSMAction;
};

}  // namespace Pegasus::FSM
