#include "game/level_components/reactions/HitEvent.h"

#include <algorithm>

#include "game/level_components/events/EventSound.h"
#include "game/level_components/reactions/ContactHelpers.h"

void HitEvent::OnEnable() {
  if (started_) return;
  started_ = true;
  hitRb = GetComponent<eng::Rigidbody>();
  maxForceHandle = forceHandle;
}

// A body stopped dead by the blow has lost its speed by the time the contact is reported.
void HitEvent::FixedUpdate() { speedBeforeStep_ = SpeedOf(hitRb.Get()); }

void HitEvent::OnCollisionEnter(eng::Collision& collision) {
  if (!TagIs(collision.gameObject(), collisionTag)) return;
  Drain(std::max(speedBeforeStep_, SpeedOf(hitRb.Get())));
  PlayEventSound(soundHit);
  if (invokeCheck || forceHandle > 0.0f) return;
  invokeCheck = true;
  onCollisionActions.Invoke();
  PlayEventSound(soundFinish);
}

void HitEvent::Drain(float speed) {
  forceHandle -= speed;
  UISimpleEvent* bar = uiSimpleEvent.Get();
  // A toughness of 0 at the start has no share to show.
  if (bar && maxForceHandle > 0.0f) bar->IncImageFillValue(-speed / maxForceHandle);
}

ENG_REGISTER(HitEvent);
