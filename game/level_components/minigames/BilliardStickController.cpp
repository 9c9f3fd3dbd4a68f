/*
 * Launches the body on release of the primary button or touch, polled each frame, and switches the
 * object off on a tagged hit. Start must have found the Rigidbody first; without one a release
 * launches nothing.
 */
#include "game/level_components/minigames/BilliardStickController.h"

#include "engine/input/Input.h"
#include "engine/physics/Collision.h"

void BilliardStickController::Start() { thisRb = GetComponent<eng::Rigidbody>(); }

void BilliardStickController::Update() {
  if (!eng::Input::GetMouseButtonUp(0)) return;
  isMoving = false;
  eng::Rigidbody* rb = thisRb.Get();
  if (!rb) return;
  // Must come before the velocity is set, since a kinematic body is not driven by its velocity.
  rb->SetIsKinematic(false);
  rb->SetVelocity(transform()->up() * force);
}

void BilliardStickController::OnCollisionEnter(eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject();
  if (other && other->CompareTag("Projectile")) gameObject()->SetActive(false);
}

ENG_REGISTER(BilliardStickController);
