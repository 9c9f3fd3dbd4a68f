/*
 * Loses the level only when TryFly launches the body, so a blow too weak for the gate costs
 * nothing.
 */
#include "game/level_components/reactions/FlyWhenHitLose.h"

#include "game/level_components/events/LevelOutcome.h"

void FlyWhenHitLose::OnCollisionEnter(eng::Collision&) {
  if (TryFly([this] { return HitVelocity() * bonusForce; })) LoseLevel(*gameObject(), "REACTIONS");
}

ENG_REGISTER(FlyWhenHitLose);
