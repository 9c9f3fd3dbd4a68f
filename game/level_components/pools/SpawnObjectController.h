#pragma once
// A limited supply: every SpawnObject() (one at start) takes one from totalInstance and drops a
// copy of the template at initPlace, upright, under it. The spawn that takes the supply below
// zero loses the level, and still makes its copy.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SpawnObjectController : public eng::MonoBehaviour {
  ENG_REFLECT(SpawnObjectController, eng::MonoBehaviour, FIELDS(objPrefab, initPlace, totalInstance),
              METHODS(SpawnObject));

 public:
  void Start() override;
  void SpawnObject();
  int Remaining() const { return totalInstance; }

  eng::Ref<eng::GameObject> objPrefab;
  eng::Ref<eng::Transform> initPlace;
  int totalInstance = 0;
};
