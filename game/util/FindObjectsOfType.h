#pragma once
// Every component of type T (or derived from it) in the loaded scenes: scenes in load order with
// the DontDestroyOnLoad objects last, objects in creation order. Anything already marked for
// destruction (itself or through an ancestor) is skipped, so a search made later in the same
// frame never hands out an object that is about to vanish.
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace find_objects_detail {
inline bool IsDoomed(const eng::GameObject* go) {
  for (const eng::Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject()->IsDestroying()) return true;
  return false;
}
}  // namespace find_objects_detail

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  eng::World* world = eng::World::TryGet();
  if (!world) return found;
  for (eng::Scene* scene : world->loadedScenes())
    scene->ForEachObject([&](eng::GameObject* go) {
      if (!includeInactive && !go->activeInHierarchy()) return;
      if (find_objects_detail::IsDoomed(go)) return;
      for (auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) found.push_back(t);
    });
  return found;
}
