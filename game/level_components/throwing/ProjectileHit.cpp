/*
 * Runs the inherited Hit and logs only when it reports a cancelled pair.
 */
#include "game/level_components/throwing/ProjectileHit.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

void ProjectileHit::OnCollisionEnter(eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject();
  // A collision without an object gets "?", which never reaches the log because Hit then returns
  // false.
  const std::string otherName = other ? other->name() : std::string("?");
  if (Hit(collision)) eng::Debug::Log("THROWING: " + gameObject()->name() + " hit projectile " + otherName);
}

ENG_REGISTER(ProjectileHit);
