#pragma once
// A cue held still (kinematic) until the finger lifts anywhere: then it flies along its up
// direction at `force`; every later release relaunches it. It hides when it hits a "Projectile".
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class BilliardStickController : public eng::MonoBehaviour {
  ENG_REFLECT(BilliardStickController, eng::MonoBehaviour, FIELDS(force, isMoving, thisRb));

 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  float force = 10;

 private:
  bool isMoving = false;
  eng::Ref<eng::Rigidbody> thisRb;
};
