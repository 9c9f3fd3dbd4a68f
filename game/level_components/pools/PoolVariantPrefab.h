#pragma once
// Spawns a new copy of one of several templates at spawnPoint's placement (taken at start),
// under this object, switched on; the last copy is currentObj.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PoolVariantPrefab : public eng::MonoBehaviour {
  ENG_REFLECT(PoolVariantPrefab, eng::MonoBehaviour, FIELDS(prefabs, spawnPoint), METHODS(SpawnObject));

 public:
  void Start() override;
  void SpawnObject(int index);
  eng::GameObject* CurrentObject() const { return currentObj.Get(); }

  std::vector<eng::Ref<eng::GameObject>> prefabs;
  eng::Ref<eng::Transform> spawnPoint;

 protected:
  eng::Ref<eng::GameObject> currentObj;

 private:
  eng::Vector3 prefabPos;
  eng::Quaternion prefabQuaternion = eng::Quaternion::identity();
};
