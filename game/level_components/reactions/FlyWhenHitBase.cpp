/*
 * Records the striker's velocity at each physics step, so a hit can be judged by its speed before
 * the contact slowed it.
 */
#include "game/level_components/reactions/FlyWhenHitBase.h"

void FlyWhenHitBase::FixedUpdate() {
  const eng::Rigidbody* body = hitRb.Get();
  velocityBeforeStep_ = body ? body->velocity() : eng::Vector3::zero();
}

eng::Vector3 FlyWhenHitBase::HitVelocity() const {
  const eng::Rigidbody* body = hitRb.Get();
  if (!body) return eng::Vector3::zero();
  const eng::Vector3 now = body->velocity();
  // Squared lengths compare in the same order as lengths and need no square root.
  return now.sqrMagnitude() > velocityBeforeStep_.sqrMagnitude() ? now : velocityBeforeStep_;
}

ENG_REGISTER(FlyWhenHitBase);
