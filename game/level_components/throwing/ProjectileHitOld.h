#pragma once
// Two projectiles that meet cancel out: on a collision with an object tagged "Projectile", that
// object and this one are switched off.
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ProjectileHitOld : public eng::MonoBehaviour {
  ENG_REFLECT(ProjectileHitOld, eng::MonoBehaviour);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

 protected:
  // True when the hit counted (both objects are off).
  bool Hit(eng::Collision& collision);
};
