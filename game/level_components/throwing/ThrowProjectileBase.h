#pragma once
// What ThrowProjectile and ThrowProjectileOld share: a projectile held by the hand is thrown
// when it moves along x (either way) faster than forceIsThrow, always along throwPoint's right
// direction at throwForce; it leaves its parent, its own SpinObject spins it, and on "Ground"
// it sticks (kinematic, spin off, re-parented to what it hit; its collider stays).
// The twins differ only in the name of their thrown flag, which each gives through Thrown().
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class ThrowProjectileBase : public eng::MonoBehaviour {
  ENG_REFLECT(ThrowProjectileBase, eng::MonoBehaviour,
              FIELDS(throwPoint, forceIsThrow, throwForce, projectileRb, spObject, oldX, initRotate));

 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  eng::Ref<eng::Transform> throwPoint;
  float forceIsThrow = 5.0f;  // world units per second along x
  float throwForce = 10.0f;

 protected:
  virtual bool& Thrown() { return thrown_; }

 private:
  void Throw();
  void SetSpin(bool on);

  eng::Ref<eng::Rigidbody> projectileRb;
  eng::Ref<eng::Behaviour> spObject;
  float oldX = 0.0f;
  eng::Quaternion initRotate;
  bool thrown_ = false;
};
