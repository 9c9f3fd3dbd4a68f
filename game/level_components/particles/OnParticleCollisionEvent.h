#pragma once
// Runs particleEvent on every particle report once the first collisionTimeToInvoke reports have
// been ignored (0: from the first report on).
#include "engine/serialize/EventList.h"
#include "game/level_components/events/ParticleCollisionAbstract.h"

class OnParticleCollisionEvent : public ParticleCollisionAbstract {
  ENG_REFLECT(OnParticleCollisionEvent, ParticleCollisionAbstract, FIELDS(particleEvent, collisionTimeToInvoke));

 public:
  void InvokeEvent() override;

  eng::EventList particleEvent;
  int collisionTimeToInvoke = 0;  // hits to ignore
};
