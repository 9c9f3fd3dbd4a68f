/*
 * SpawnObject() counts first and spawns after, so a call with a missing template still uses up one
 * of the supply.
 */
#include "game/level_components/pools/SpawnObjectController.h"

#include "engine/serialize/Instantiate.h"
#include "game/core/levelplay/LevelManager.h"
#include "game/level_components/pools/SpawnPlace.h"

void SpawnObjectController::Start() { SpawnObject(); }

void SpawnObjectController::SpawnObject() {
  --totalInstance;
  // With totalInstance 1 the spawn at start leaves 0 and the next one reaches -1 and loses; with 0
  // the spawn at start already loses.
  if (totalInstance < 0)
    if (LevelManager* lm = LevelManager::Instance()) lm->GameLose();
  if (!RequirePrefab(objPrefab.Get(), *gameObject(), "SpawnObjectController")) return;
  eng::Transform* place = initPlace.Get();
  if (!place) place = transform();
  eng::GameObject* copy = eng::Instantiate(objPrefab.Get(), place->position(), eng::Quaternion::identity(), place);
  if (copy) copy->SetActive(true);
}

ENG_REGISTER(SpawnObjectController);
