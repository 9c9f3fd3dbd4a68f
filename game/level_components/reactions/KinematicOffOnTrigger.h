#pragma once
// Knocked loose by repeated entries: each entry of triggerTag uses one of stayTime; once the
// count is below 0 (the 11th entry with the default, 0: the first) this body falls free.
#include "game/level_components/events/TriggerEventAbstract.h"

class KinematicOffOnTrigger : public TriggerEventAbstract {
  ENG_REFLECT(KinematicOffOnTrigger, TriggerEventAbstract, FIELDS(stayTime));

 public:
  void InvokeEvent() override;

  int stayTime = 10;
};
