/*
 * Finds the shared storage: a live cached one is returned directly, otherwise a search keeps the
 * first found and destroys the others from the back.
 */
#include "game/core/levelplay/PrefabStorage.h"

#include "game/util/FindObjectsOfType.h"

PrefabStorage* PrefabStorage::Instance() {
  if (instance_ && !instance_->IsDestroying()) return instance_.Get();
  auto all = FindObjectsOfType<PrefabStorage>();
  while (all.size() > 1) {
    eng::Debug::LogWarning("There shouldn't be more than one PrefabStorage!");
    eng::Object::Destroy(all.back());
    all.pop_back();
  }
  instance_ = all.empty() ? nullptr : all.front();
  return instance_.Get();
}

ENG_REGISTER(PrefabStorage);
