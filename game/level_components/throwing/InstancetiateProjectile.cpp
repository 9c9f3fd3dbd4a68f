/*
 * Counts down on frame time and spawns a copy of the template whenever the countdown has run out.
 */
#include "game/level_components/throwing/InstancetiateProjectile.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/serialize/Instantiate.h"

void InstancetiateProjectile::Update() {
  if (currentTime > 0.0f) {
    currentTime -= eng::Time::deltaTime();
    return;
  }
  Spawn();
  // Reset even when Spawn made nothing, so a missing template warns once per spawnTime instead of
  // on every frame.
  currentTime = spawnTime;
}

void InstancetiateProjectile::Spawn() {
  eng::GameObject* prefab = projectilePrefabs.Get();
  if (!prefab) {
    eng::Debug::LogWarning("THROWING: " + gameObject()->name() + " has no projectilePrefabs; nothing spawned");
    return;
  }
  eng::GameObject* copy = eng::Instantiate(prefab, parentTrans.Get(), false);
  if (copy) copy->SetActive(true);
}

ENG_REGISTER(InstancetiateProjectile);
