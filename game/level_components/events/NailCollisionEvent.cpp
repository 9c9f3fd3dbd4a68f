/*
 * Turns an accepted hit into one downward tween whose length comes from the hand's speed. isStay
 * closes the component while the nail moves; the tween's completion either opens it for the next
 * hit or, after the last stroke, runs the list and leaves it closed.
 */
#include "game/level_components/events/NailCollisionEvent.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"

void NailCollisionEvent::OnCollisionEnter(eng::Collision& collision) {
  if (isStay || !AcceptCollision(collision, collisionTag)) return;
  Stroke();
  PlaySound();
}

void NailCollisionEvent::Stroke() {
  const eng::Rigidbody* hand = handRigid.Get();
  const float speed = hand ? hand->velocity().magnitude() : 0.0f;
  // With the defaults, speed 2 gives 0.2, speed 0.1 is raised to 0.05 and speed 9 is cut to 0.3.
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  currForce = std::clamp(speed / 10.0f, minForce, std::max(minForce, maxForce));
  isStay = true;
  float height = transform()->position().y - currForce;
  const bool last = targetY > height;
  if (last) height = targetY;
  // The callback holds a Ref and looks it up again, because the tween may finish after this
  // component is gone.
  eng::DOMoveY(transform(), height, interval).OnComplete([self = eng::Ref<NailCollisionEvent>(this), last] {
    NailCollisionEvent* nail = self.Get();
    if (!nail) return;  // the component went before its object
    if (last)
      nail->onCollisionActions.Invoke();
    else
      nail->isStay = false;
  });
}

ENG_REGISTER(NailCollisionEvent);
