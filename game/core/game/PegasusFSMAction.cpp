/*
 * Shows or hides a screen for the state actions, if there is one.
 */
#include "game/core/game/PegasusFSMAction.h"

#include "game/ui/UICanvas.h"

namespace Pegasus::FSM {

void PegasusFSMAction::ShowCanvas(UICanvas* canvas, bool show) {
  if (canvas) canvas->Show(show, true);
}

}  // namespace Pegasus::FSM
