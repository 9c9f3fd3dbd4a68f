/*
 * Shares a countdown between the three contact callbacks: enter arms and fills it, stay drains it,
 * exit refills it.
 */
#include "game/level_components/events/StayCollisionEvent.h"

void StayCollisionEvent::OnCollisionEnter(eng::Collision& collision) {
  if (!HasTag(collision.gameObject(), collisionTag)) return;
  checkCollision = true;
  currentTime = stayTime;
}

void StayCollisionEvent::OnCollisionStay(eng::Collision& collision) {
  if (!checkCollision) return;
  currentTime -= eng::Time::deltaTime();
  // The count must fall below zero: with stayTime 1 and steps of 0.25 s, the fourth report reaches
  // 0 and the fifth fires. It is not refilled here, so the following reports fire too.
  if (currentTime >= 0.0f) return;
  collisionObject = collision;
  stayCollisionActions.Invoke();
}

void StayCollisionEvent::OnCollisionExit(eng::Collision& collision) {
  if (HasTag(collision.gameObject(), collisionTag)) currentTime = stayTime;
}

ENG_REGISTER(StayCollisionEvent);
