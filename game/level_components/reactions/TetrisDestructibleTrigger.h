#pragma once
// Clears a row: every entry of triggerTag plays soundName and lets every piece of every
// detachObjects group fall under physics.
#include <vector>

#include "game/audio/IngameCollisionSound.h"
#include "game/level_components/events/TriggerEventAbstract.h"
#include "game/level_components/reactions/DetachObject.h"

class TetrisDestructibleTrigger : public TriggerEventAbstract {
  ENG_REFLECT(TetrisDestructibleTrigger, TriggerEventAbstract, FIELDS(detachObjects, soundName));

 public:
  void InvokeEvent() override;

  std::vector<DetachObject> detachObjects;
  IngameCollisionSound soundName = IngameCollisionSound::None;
};
