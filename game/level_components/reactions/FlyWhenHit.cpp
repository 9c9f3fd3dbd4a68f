/*
 * Filters collisions by tag, leaves the speed gate to TryFly and counts a success only if the
 * launch happened.
 */
#include "game/level_components/reactions/FlyWhenHit.h"

#include "game/level_components/events/LevelOutcome.h"
#include "game/level_components/reactions/ContactHelpers.h"

void FlyWhenHit::OnCollisionEnter(eng::Collision& collision) {
  if (!TagIs(collision.gameObject(), collisionTag)) return;
  // The forward axis has unit length, so bonusForce is the launch speed itself here, not a
  // multiplier.
  const bool flew = TryFly([this] { return -transform()->forward() * bonusForce; });
  if (flew && winOnCollision) CountSuccess(*gameObject(), "REACTIONS");
}

ENG_REGISTER(FlyWhenHit);
