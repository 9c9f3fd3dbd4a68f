/*
 * Update samples the pointer and FixedUpdate applies the latest sample, which may serve several
 * physics steps when frames are slow.
 */
#include "game/control/firstgen/TestDragRiggidbody.h"

#include "engine/input/Input.h"

void TestDragRiggidbody::Update() {
  if (eng::Input::GetMouseButton(0)) {
    horizontal = eng::Input::GetAxis("Mouse X") * mouseSensitive;
    vertical = eng::Input::GetAxis("Mouse Y") * mouseSensitive;
    mouseCheck = true;
  } else if (eng::Input::GetMouseButtonUp(0)) {
    mouseCheck = false;
  }
}

void TestDragRiggidbody::FixedUpdate() {
  if (!mouseCheck || !rb) return;
  // With movementSpeed 100 and a 0.02 s step k is 2, so a scaled delta of 0.5 gives a velocity of
  // 1.
  const float k = movementSpeed * eng::Time::fixedDeltaTime();
  switch (currentMovementType) {
    case MovementType::HxVy: rb->SetVelocity(eng::Vector3(horizontal, vertical, 0) * k); break;
    case MovementType::HxVz: rb->SetVelocity(eng::Vector3(horizontal, 0, vertical) * k); break;
    default: break;
  }
}

ENG_REGISTER(TestDragRiggidbody);
