#pragma once
// Drives a rigid body's velocity from the pointer: the delta is read every held frame and
// applied every physics step while held; after release the body keeps its last velocity.
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/arm/MovementType.h"

class TestDragRiggidbody : public eng::MonoBehaviour {
  ENG_REFLECT(TestDragRiggidbody, eng::MonoBehaviour, FIELDS(rb, movementSpeed, mouseSensitive, currentMovementType));

 public:
  eng::Ref<eng::Rigidbody> rb;
  float movementSpeed = 0.0f;
  float mouseSensitive = 0.0f;
  MovementType currentMovementType = MovementType::HxVy;

  // ---- state ----
  float horizontal = 0.0f, vertical = 0.0f;
  bool mouseCheck = false;

  void Update() override;
  void FixedUpdate() override;
};
