/*
 * Copies the template at the mouth, then sets the copy's velocity directly, so its mass does not
 * change the launch speed.
 */
#include "game/level_components/pouring/PourNeedReloadObject.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Debug.h"
#include "game/level_components/pouring/PourSpawn.h"

void PourNeedReloadObject::SpawnObjectController(float opset) {
  // The container's own transform stands in when no mouth is set.
  eng::Transform* mouth = pourPoint ? pourPoint.Get() : transform();
  eng::GameObject* copy = pour_spawn::Copy(prefab.Get(), mouth->position() + eng::Vector3{0, opset, 0},
                                           levelPoolStorage.Get(), *gameObject());
  if (!copy) return;
  auto* rb = copy->GetComponent<eng::Rigidbody>();
  // The copy stays in the level even when it has no body to fire.
  if (!rb) {
    eng::Debug::LogWarning("POUR: " + gameObject()->name() + "'s template has no rigid body to fire");
    return;
  }
  // With the default power of 3 the speed lies between 1.8 and 3.
  rb->SetVelocity(mouth->up() * spawnPower * eng::Random::Range(0.6f, 1.0f));
}

ENG_REGISTER(PourNeedReloadObject);
