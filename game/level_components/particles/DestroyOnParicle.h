#pragma once
// Worn away by particles: each report uses one of timeToDestroy hits; the last one hides this
// object and counts one success.
#include "game/level_components/events/ParticleCollisionAbstract.h"

class DestroyOnParicle : public ParticleCollisionAbstract {
  ENG_REFLECT(DestroyOnParicle, ParticleCollisionAbstract, FIELDS(timeToDestroy));

 public:
  void InvokeEvent() override;

  float timeToDestroy = 50.0f;  // hits left
};
