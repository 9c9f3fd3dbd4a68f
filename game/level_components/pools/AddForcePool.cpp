/*
 * Update() runs the timer and SpawnAndAddForce() launches through the base's SpawnObject(), which
 * leaves the new copy in currentObj.
 */
#include "game/level_components/pools/AddForcePool.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

void AddForcePool::Update() {
  currentTime += eng::Time::deltaTime();
  if (currentTime <= spawnTime) return;
  currentTime = 0.0f;
  SpawnAndAddForce();
}

void AddForcePool::SpawnAndAddForce() {
  if (prefabs.empty()) return;
  const int index = eng::Random::Range(0, static_cast<int>(prefabs.size()));
  const float bonus = eng::Random::Range(0.0f, maxForceBonus);
  // SpawnObject() leaves currentObj alone when it fails, so without this reset the previous copy
  // would be launched again.
  currentObj = nullptr;
  SpawnObject(index);
  eng::GameObject* copy = currentObj.Get();
  auto* rb = copy ? copy->GetComponent<eng::Rigidbody>() : nullptr;
  const eng::Transform* along = forcePoint.Get();
  if (rb && along) rb->SetVelocity(along->right() * (baseForce + bonus));
}

ENG_REGISTER(AddForcePool);
