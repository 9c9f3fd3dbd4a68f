#pragma once
// A target knocked away by hits: every collision with an object of collisionTag wears
// forceHandle down by this body's speed; the first time it falls below 0 the kinematicRbs are
// released, the first flies towards targetTransf at flyForce, and the level counts a success.
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class FlyToTargetWhenHit : public eng::MonoBehaviour {
  ENG_REFLECT(FlyToTargetWhenHit, eng::MonoBehaviour,
              FIELDS(kinematicRbs, forceHandle, flyForce, targetTransf, collisionTag, hitRb, check));

 public:
  void Start() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  std::vector<eng::Ref<eng::Rigidbody>> kinematicRbs;
  float forceHandle = 5.0f;
  float flyForce = 10.0f;
  eng::Ref<eng::Transform> targetTransf;
  std::string collisionTag = "Projectile";

 private:
  void Yield();

  eng::Ref<eng::Rigidbody> hitRb;
  bool check = false;
};
