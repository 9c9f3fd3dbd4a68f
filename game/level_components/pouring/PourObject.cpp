/*
 * Leaves a copy of the template, with no launch velocity, at pourPoint or, when that is unset, at
 * the container's own position.
 */
#include "game/level_components/pouring/PourObject.h"

#include "game/level_components/pouring/PourSpawn.h"

void PourObject::StartPour() {
  eng::Transform* mouth = pourPoint ? pourPoint.Get() : transform();
  pour_spawn::Copy(prefab.Get(), mouth->position(), levelPoolStorage.Get(), *gameObject());
}

ENG_REGISTER(PourObject);
