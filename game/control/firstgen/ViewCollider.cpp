/*
 * Each reported contact gives one log line with both objects' names; a contact that has no game
 * object is skipped.
 */
#include "game/control/firstgen/ViewCollider.h"

#include "engine/physics/Collision.h"
#include "engine/runtime/Debug.h"

void ViewCollider::OnCollisionEnter(eng::Collision& collision) {
  if (eng::GameObject* other = collision.gameObject())
    eng::Debug::Log("CONTROL: " + gameObject()->name() + " collided with " + other->name());
}

ENG_REGISTER(ViewCollider);
