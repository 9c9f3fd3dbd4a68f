#pragma once
// What FlyWhenHit and FlyWhenHitLose share: a hit while hitRb (the striking body) moves faster
// than flyForce, once, sets kinematicRb flying; a slower hit leaves the component ready.
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class FlyWhenHitBase : public eng::MonoBehaviour {
  ENG_REFLECT(FlyWhenHitBase, eng::MonoBehaviour, FIELDS(hitRb, kinematicRb, flyForce, bonusForce, check));

 public:
  void FixedUpdate() override;

  eng::Ref<eng::Rigidbody> hitRb;
  eng::Ref<eng::Rigidbody> kinematicRb;
  float flyForce = 5.0f;
  float bonusForce = 1.0f;
  bool check = false;

 protected:
  // True, after launching kinematicRb with the velocity `launch` gives, when the gate opens.
  template <typename Launch>
  bool TryFly(Launch&& launch) {
    if (check || HitSpeed() <= flyForce) return false;
    eng::Rigidbody* body = kinematicRb.Get();
    if (!body) return false;
    check = true;
    body->SetIsKinematic(false);
    body->SetVelocity(launch());
    return true;
  }
  // The striker's velocity going into the step of the hit, or after it if it is faster then.
  eng::Vector3 HitVelocity() const;

 private:
  float HitSpeed() const { return HitVelocity().magnitude(); }
  eng::Vector3 velocityBeforeStep_;
};
