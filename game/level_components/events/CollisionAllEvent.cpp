/*
 * FixedUpdate samples the speed before the physics step, for OnCollisionEnter to compare.
 */
#include "game/level_components/events/CollisionAllEvent.h"

#include <algorithm>

#include "game/level_components/events/EventSound.h"

void CollisionAllEvent::FixedUpdate() {
  const eng::Rigidbody* body = rb.Get();
  speedBeforeStep_ = body ? body->velocity().magnitude() : 0.0f;
}

void CollisionAllEvent::OnCollisionEnter(eng::Collision&) {
  const eng::Rigidbody* body = rb.Get();
  if (!body) return;
  // A box that lands at 5 m/s and stops still counts as 5, above the default 2.
  if (std::max(speedBeforeStep_, body->velocity().magnitude()) >= soundOnForce) PlayEventSound(soundName);
}

ENG_REGISTER(CollisionAllEvent);
