/*
 * Start() fixes the placement that SpawnObject() uses, so it has to run before the first spawn. A
 * bad index, a missing template or a failed copy leaves currentObj as it was.
 */
#include "game/level_components/pools/PoolVariantPrefab.h"

#include "engine/serialize/Instantiate.h"
#include "game/level_components/pools/SpawnPlace.h"

void PoolVariantPrefab::Start() { TakeSpawnPlace(spawnPoint.Get(), *transform(), prefabPos, prefabQuaternion); }

void PoolVariantPrefab::SpawnObject(int index) {
  if (index < 0 || index >= static_cast<int>(prefabs.size())) {
    eng::Debug::LogWarning("POOLS: PoolVariantPrefab on '" + gameObject()->name() + "' has no template " +
                           std::to_string(index) + "; nothing is spawned");
    return;
  }
  eng::GameObject* prefab = prefabs[static_cast<size_t>(index)].Get();
  if (!RequirePrefab(prefab, *gameObject(), "PoolVariantPrefab")) return;
  eng::GameObject* copy = eng::Instantiate(prefab, prefabPos, prefabQuaternion);
  if (!copy) return;
  copy->transform()->SetParent(transform(), true);
  // Shows the copy even when its template is kept switched off.
  copy->SetActive(true);
  currentObj = copy;
}

ENG_REGISTER(PoolVariantPrefab);
