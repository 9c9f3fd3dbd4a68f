/*
 * Makes the copies that the pouring containers drop or fire; a caller that uses the result must
 * check it for null first.
 */
#include "game/level_components/pouring/PourSpawn.h"

#include "engine/math/Quaternion.h"
#include "engine/runtime/Debug.h"
#include "engine/serialize/Instantiate.h"

namespace pour_spawn {

eng::GameObject* Copy(eng::GameObject* prefab, const eng::Vector3& at, eng::Transform* pool,
                      const eng::GameObject& owner) {
  if (!prefab) {
    eng::Debug::LogWarning("POUR: " + owner.name() + " has no template to pour");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(prefab, at, eng::Quaternion::identity(), pool);
  // A copy of an inactive template starts inactive as well, so it is switched on here.
  if (copy && !copy->activeSelf()) copy->SetActive(true);
  return copy;
}

}  // namespace pour_spawn
