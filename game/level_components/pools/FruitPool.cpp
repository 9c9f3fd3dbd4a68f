/*
 * FixedUpdate() counts `time` down on the physics clock; Launch() takes a copy from the pool,
 * clears its motion and kicks it.
 */
#include "game/level_components/pools/FruitPool.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/level_components/pools/SpawnPlace.h"
#include "platform/pool/ObjectPool.h"

void FruitPool::FixedUpdate() {
  if (time > 0.0f) {
    time -= eng::Time::fixedDeltaTime();
    return;
  }
  // Reset before launching, so a launch that fails also waits the full interval before the next
  // try.
  time = kInterval;
  Launch();
}

void FruitPool::Launch() {
  eng::Transform* at = forceVector.Get();
  if (!RequirePrefab(fruit.Get(), *gameObject(), "FruitPool") || !at) return;
  eng::GameObject* copy = plat::ObjectPool::Spawn(fruit.Get(), at->position(), at->rotation(), at, true);
  auto* rb = copy ? copy->GetComponent<eng::Rigidbody>() : nullptr;
  if (!rb) return;
  // A reused copy must not keep the speed it had when it went back to the pool.
  rb->SetVelocity(eng::Vector3::zero());
  rb->SetAngularVelocity(eng::Vector3::zero());
  // The upper bound is excluded: the defaults 1 and 2 give an impulse of 1 each time.
  const int impulse = eng::Random::Range(randomForceMin, randomForceMax);
  rb->AddForce(at->right() * static_cast<float>(impulse), eng::ForceMode::Impulse);
}

ENG_REGISTER(FruitPool);
