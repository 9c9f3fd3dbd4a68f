#pragma once
// Released by a long enough stream: once the stay count runs out its collider is off (by the
// base), its body falls under physics and one success counts.
#include "game/level_components/events/ParticleCollisionStayAbstract.h"

class KineColliOffOnParticle : public ParticleCollisionStayAbstract {
  ENG_REFLECT(KineColliOffOnParticle, ParticleCollisionStayAbstract);

 public:
  void InvokeEvent() override;
};
