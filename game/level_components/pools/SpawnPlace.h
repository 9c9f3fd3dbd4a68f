#pragma once
// What the spawners share: the placement they spawn at and the check of their template.
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

// The spawn point's world placement; the spawner's own when the point is unset.
inline void TakeSpawnPlace(const eng::Transform* point, const eng::Transform& own, eng::Vector3& position,
                           eng::Quaternion& rotation) {
  const eng::Transform& at = point ? *point : own;
  position = at.position();
  rotation = at.rotation();
}

// False, after a warning naming the spawner, when its template is missing.
inline bool RequirePrefab(const eng::GameObject* prefab, const eng::GameObject& owner, const char* who) {
  if (prefab) return true;
  eng::Debug::LogWarning(std::string("POOLS: ") + who + " on '" + owner.name() + "' has no template; nothing is spawned");
  return false;
}
