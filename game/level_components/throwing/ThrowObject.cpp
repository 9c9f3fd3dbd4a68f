/*
 * Samples throwPoint once per physics step and, on a quick enough move towards -x, frees the body
 * with a velocity taken from that step. Start launches ThrowRoutine, which runs until Throw sets
 * isThrow; Throw then starts SpinRoutine, which turns the body until a landing clears the flag.
 */
#include "game/level_components/throwing/ThrowObject.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/level_components/events/EventSound.h"
#include "game/level_components/throwing/StickOnGround.h"

void ThrowObject::Start() {
  if (eng::Rigidbody* rb = projectileRb.Get()) rb->SetIsKinematic(true);
  isThrow = false;
  if (eng::Transform* point = throwPoint.Get()) oldX = point->position();
  targetRot = {0, 360, 0};
  // Turns a speed into a distance per step: 5 units a second with a 0.02 s step becomes 0.1.
  forceIsThrow *= eng::Time::fixedDeltaTime();
  StartCoroutine(ThrowRoutine());
}

eng::Routine ThrowObject::ThrowRoutine() {
  while (!isThrow) {
    if (eng::Transform* point = throwPoint.Get()) {
      newX = point->position();
      if (oldX.x - newX.x > forceIsThrow) Throw();
      // Must follow Throw, which needs both samples for its velocity.
      oldX = newX;
    }
    if (isThrow) co_return;
    co_await eng::WaitForFixedUpdate{};
  }
}

void ThrowObject::Throw() {
  eng::Rigidbody* rb = projectileRb.Get();
  // Without a body isThrow stays false, so ThrowRoutine keeps sampling.
  if (!rb) return;
  rb->SetIsKinematic(false);
  rb->SetUseGravity(true);
  PlayEventSound(IngameCollisionSound::AudioThrow);
  rb->SetVelocity({(newX.x - oldX.x) * throwForce, (newX.y - oldX.y) * throwForce, 0});
  // Set before the spin routine starts, because its loop ends once the flag is false.
  isThrow = true;
  StartCoroutine(SpinRoutine());
}

eng::Routine ThrowObject::SpinRoutine() {
  while (isThrow) {
    if (eng::Rigidbody* rb = projectileRb.Get())
      rb->MoveRotation(rb->rotation() * eng::Quaternion::Euler(targetRot * eng::Time::deltaTime()));
    co_await eng::NextFrame{};
  }
}

void ThrowObject::OnCollisionEnter(eng::Collision& collision) {
  if (!StickOnGround(*gameObject(), projectileRb.Get(), collision)) return;
  isThrow = false;
  if (auto* own = gameObject()->GetComponent<eng::Collider>()) eng::Object::Destroy(own);
}

ENG_REGISTER(ThrowObject);
