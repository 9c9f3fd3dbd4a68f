#pragma once
// A strong enough blow by an object of collisionTag sends kinematicRb flying backwards along
// this object's forward axis at bonusForce, and (winOnCollision) counts one success.
#include <string>

#include "engine/physics/Collision.h"
#include "game/level_components/reactions/FlyWhenHitBase.h"

class FlyWhenHit : public FlyWhenHitBase {
  ENG_REFLECT(FlyWhenHit, FlyWhenHitBase, FIELDS(collisionTag, winOnCollision));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  bool winOnCollision = true;
};
