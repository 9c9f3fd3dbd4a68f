/*
 * Invokes the event before switching objects; an object in both lists ends active.
 */
#include "game/control/body/PreWinAction.h"

void PreWinAction::DoAction() {
  additionAction.Invoke();
  for (auto& go : needTurnOff)
    if (go) go->SetActive(false);
  for (auto& go : needTurnOn)
    if (go) go->SetActive(true);
}

ENG_REGISTER(PreWinAction);
