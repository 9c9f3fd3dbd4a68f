/*
 * Turns the body dynamic when the base calls InvokeEvent(); without a Rigidbody the success still
 * counts.
 */
#include "game/level_components/particles/KineColliOffOnParticle.h"

#include "engine/physics/Rigidbody.h"
#include "game/level_components/events/LevelOutcome.h"

void KineColliOffOnParticle::InvokeEvent() {
  if (auto* rb = GetComponent<eng::Rigidbody>()) rb->SetIsKinematic(false);
  CountSuccess(*gameObject(), "PARTICLES");
}

ENG_REGISTER(KineColliOffOnParticle);
