/*
 * Mouse presses and event lists share Tap, which checks the limit, kicks a non-kinematic body and
 * then runs onTap.
 */
#include "game/level_components/reactions/TapImpulse.h"

void TapImpulse::Awake() {
  if (!body) body = GetComponent<eng::Rigidbody>();
}

void TapImpulse::Tap() {
  if (!isActiveAndEnabled() || (maxTaps > 0 && taps >= maxTaps)) return;
  // Counted before onTap runs, so a list that calls Tap again still meets the limit.
  ++taps;
  if (eng::Rigidbody* rb = body.Get(); rb && !rb->isKinematic()) {
    rb->AddForce(kick, eng::ForceMode::VelocityChange);
    rb->AddTorque(spin, eng::ForceMode::VelocityChange);
  }
  onTap.Invoke();
}

ENG_REGISTER(TapImpulse);
