#pragma once
// A blade for projectiles: a "Projectile" that hits it loses its fixed joint (it drops free)
// and this object's first collider goes off.
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class RemoveJointOnCollider : public eng::MonoBehaviour {
  ENG_REFLECT(RemoveJointOnCollider, eng::MonoBehaviour);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
