#pragma once
// The object pool: copies of a template (an object in a scene or a template file) are made
// once and reused. Spawn hands out an idle copy, or makes one, placed where asked; Despawn
// switches a copy off and keeps it for the next Spawn. Idle copies wait, inactive, under a
// holder object in their scene, so unloading the scene frees them with it.
//
// Despawning an object the pool did not make (a scene object, the template itself) only
// switches it off, with a warning. A copy's first Awake and OnEnable run when it is first
// spawned active, as if it had just been created there.
#include <cstddef>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/GameObject.h"
#include "engine/serialize/Template.h"

namespace plat {

class ObjectPool {
 public:
  // Makes copies until `count` idle copies of the template wait in the pool.
  static void Preload(eng::GameObject* prefab, int count);
  static void Preload(const eng::Template& prefab, int count);

  // A copy at the world position and rotation, under `parent` (world pose kept), switched on
  // or left off as asked.
  static eng::GameObject* Spawn(eng::GameObject* prefab, const eng::Vector3& position, const eng::Quaternion& rotation,
                                eng::Transform* parent = nullptr, bool active = true);
  static eng::GameObject* Spawn(const eng::Template& prefab, const eng::Vector3& position,
                                const eng::Quaternion& rotation, eng::Transform* parent = nullptr, bool active = true);
  // A copy under `parent` with the template's own local placement.
  static eng::GameObject* Spawn(eng::GameObject* prefab, eng::Transform* parent, bool active = true);
  static eng::GameObject* Spawn(const eng::Template& prefab, eng::Transform* parent, bool active = true);

  // Hands out one particular copy the pool made (idle or already out) at the world pose, under
  // `parent`, switched on or left off: for a user that keeps its own ring of copies (a gun's
  // magazine). Null, with an error, for an object the pool did not make.
  static eng::GameObject* SpawnCopy(eng::GameObject* copy, const eng::Vector3& position,
                                    const eng::Quaternion& rotation, eng::Transform* parent = nullptr,
                                    bool active = true);

  // Switches the object off and, if the pool made it, keeps it for reuse.
  static void Despawn(eng::GameObject* object);

  // Whether the pool made this object (idle or out).
  static bool Owns(const eng::GameObject* object);
  static size_t IdleCount(eng::GameObject* prefab);
  static size_t IdleCount(const eng::Template& prefab);
};

}  // namespace plat
