#pragma once
// One pooled object: the template stays hidden in the scene and the object pool hands out a
// copy at spawnPoint's placement (taken at start), one at start and one per SpawnObject().
// Despawn() hands the template itself to the pool, which only switches it off.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PoolImp : public eng::MonoBehaviour {
  ENG_REFLECT(PoolImp, eng::MonoBehaviour, FIELDS(prefab, spawnPoint), METHODS(SpawnObject, Despawn));

 public:
  void Start() override;
  void SpawnObject();
  void Despawn();
  eng::GameObject* LastSpawned() const { return lastSpawned.Get(); }

  eng::Ref<eng::GameObject> prefab;
  eng::Ref<eng::Transform> spawnPoint;

 private:
  eng::Vector3 prefabPos;
  eng::Quaternion prefabQuaternion = eng::Quaternion::identity();
  eng::Ref<eng::GameObject> lastSpawned;
};
