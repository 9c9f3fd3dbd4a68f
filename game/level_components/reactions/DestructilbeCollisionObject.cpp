#include "game/level_components/reactions/DestructilbeCollisionObject.h"

#include <algorithm>

#include "game/level_components/events/EventSound.h"
#include "game/level_components/events/LevelOutcome.h"
#include "game/level_components/reactions/ContactHelpers.h"

// A body that stops dead against what hit it has lost its speed by the time the contact is
// reported: the speed going into the step counts as well.
void DestructilbeCollisionObject::FixedUpdate() { speedBeforeStep_ = SpeedOf(rb.Get()); }

void DestructilbeCollisionObject::InvokeEvent() {
  const float speed = std::max(speedBeforeStep_, SpeedOf(rb.Get()));
  PlayEventSound(hitSound);
  if (speed < breakForce) return;
  Break();
  CountSuccess(*gameObject(), "REACTIONS");
}

void DestructilbeCollisionObject::Break() {
  PlayEventSound(breakSound);
  SetKinematic(rb.Get(), true);
  DisableFirstCollider(*gameObject());
  if (eng::GameObject* visual = oldVisual.Get()) visual->SetActive(false);
  for (const eng::Ref<eng::Rigidbody>& piece : fractures) {
    eng::Rigidbody* body = piece.Get();
    if (!body) continue;
    body->gameObject()->SetActive(true);
    body->SetIsKinematic(false);
  }
  if (eng::ParticleSystem* p = ps.Get()) p->Play();
  if (eng::ParticleSystem* p = psImpact.Get()) p->Play();
}

ENG_REGISTER(DestructilbeCollisionObject);
