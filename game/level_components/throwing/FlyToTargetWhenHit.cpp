/*
 * Wears forceHandle down hit by hit and gives way once. Start fetches the body whose speed is
 * subtracted, OnCollisionEnter subtracts it, and Yield frees the bodies, launches the first and
 * reports the success.
 */
#include "game/level_components/throwing/FlyToTargetWhenHit.h"

#include "engine/physics/ForceMode.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/level_components/events/LevelOutcome.h"

void FlyToTargetWhenHit::Start() { hitRb = gameObject()->GetComponent<eng::Rigidbody>(); }

void FlyToTargetWhenHit::OnCollisionEnter(eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(collisionTag)) return;
  const eng::Rigidbody* own = hitRb.Get();
  // From the default 5, hits at speeds 2 and 3 leave exactly 0 and it still holds; the next moving
  // hit breaks it. Without a body nothing is worn off.
  forceHandle -= own ? own->velocity().magnitude() : 0.0f;
  if (forceHandle < 0.0f && !check) Yield();
}

void FlyToTargetWhenHit::Yield() {
  check = true;
  // Released before the push, since a kinematic body does not respond to forces.
  for (const eng::Ref<eng::Rigidbody>& r : kinematicRbs)
    if (eng::Rigidbody* rb = r.Get()) rb->SetIsKinematic(false);
  eng::Rigidbody* first = kinematicRbs.empty() ? nullptr : kinematicRbs.front().Get();
  eng::Transform* target = targetTransf.Get();
  if (!first || !target) {
    eng::Debug::LogWarning("THROWING: " + gameObject()->name() +
                           " gave way with no body in kinematicRbs or no targetTransf; nothing flies");
  } else {
    const eng::Vector3 dir = (target->position() - transform()->position()).normalized();
    first->AddForce(dir * flyForce, eng::ForceMode::VelocityChange);
  }
  // Reached on both branches, so the success counts even when nothing can fly.
  CountSuccess(*gameObject(), "THROWING");
}

ENG_REGISTER(FlyToTargetWhenHit);
