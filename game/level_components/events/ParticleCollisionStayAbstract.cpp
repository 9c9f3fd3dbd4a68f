/*
 * Counts particle reports down in stayTime and reacts when the count falls below zero. OnEnable
 * looks up the collider beforehand, and only while none is held.
 */
#include "game/level_components/events/ParticleCollisionStayAbstract.h"

#include "game/level_components/events/EventSound.h"

void ParticleCollisionStayAbstract::OnEnable() {
  if (!ownCollider) ownCollider = GetComponent<eng::Collider>();
}

void ParticleCollisionStayAbstract::OnParticleCollision(eng::GameObject&) {
  // Decrements first: a stayTime of 2 goes to 1, then 0, and the third report gets through at -1.
  if (--stayTime >= 0) return;
  if (eng::Collider* c = ownCollider.Get()) c->SetEnabled(false);
  InvokeEvent();
  PlayEventSound(soundName);
}

ENG_REGISTER(ParticleCollisionStayAbstract);
