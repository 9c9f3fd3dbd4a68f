/*
 * Start() fixes the placement, hides the template and spawns the first copy; later SpawnObject()
 * calls reuse that placement even if spawnPoint has moved.
 */
#include "game/level_components/pools/PoolImp.h"

#include "game/level_components/pools/SpawnPlace.h"
#include "platform/pool/ObjectPool.h"

void PoolImp::Start() {
  TakeSpawnPlace(spawnPoint.Get(), *transform(), prefabPos, prefabQuaternion);
  // A missing template is passed over here; SpawnObject() warns about it.
  if (eng::GameObject* p = prefab.Get()) p->SetActive(false);
  SpawnObject();
}

void PoolImp::SpawnObject() {
  if (!RequirePrefab(prefab.Get(), *gameObject(), "PoolImp")) return;
  lastSpawned = plat::ObjectPool::Spawn(prefab.Get(), prefabPos, prefabQuaternion);
}

void PoolImp::Despawn() { plat::ObjectPool::Despawn(prefab.Get()); }

ENG_REGISTER(PoolImp);
