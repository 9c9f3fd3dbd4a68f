#pragma once
// A held object thrown by a flick: when throwPoint (following the hand) moves towards -x faster
// than forceIsThrow, projectileRb is released with the last physics step's motion in the screen
// plane times throwForce and spins a turn a second about its y axis until it hits "Ground",
// where it sticks (kinematic, re-parented to what it hit, its collider gone).
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class ThrowObject : public eng::MonoBehaviour {
  ENG_REFLECT(ThrowObject, eng::MonoBehaviour,
              FIELDS(throwPoint, forceIsThrow, throwForce, projectileRb, oldX, newX, targetRot, isThrow));

 public:
  void Start() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  eng::Ref<eng::Transform> throwPoint;
  // World units per second at first; units per physics step once started.
  float forceIsThrow = 5.0f;
  float throwForce = 50.0f;
  eng::Ref<eng::Rigidbody> projectileRb;

 private:
  eng::Routine ThrowRoutine();
  eng::Routine SpinRoutine();
  void Throw();

  eng::Vector3 oldX, newX;
  eng::Vector3 targetRot;
  bool isThrow = false;
};
