#include "game/control/firstgen/maxSpeed.h"

#include "game/control/firstgen/maxSpeedOld.h"

void maxSpeed::Start() { rb = GetComponent<eng::Rigidbody>(); }

void maxSpeed::FixedUpdate() {
  // A contact can come before Start on the frame the object appears; take the body then.
  if (!rb) rb = GetComponent<eng::Rigidbody>();
  if (rb) rb->SetVelocity(eng::Vector3::ClampMagnitude(rb->velocity(), maxspd));
}

ENG_REGISTER(maxSpeed);
ENG_REGISTER(maxSpeedOld);
