/*
 * Switches off both projectiles of a colliding pair; Hit returns its verdict so that a derived
 * class can react to it.
 */
#include "game/level_components/throwing/ProjectileHitOld.h"

#include "engine/runtime/GameObject.h"
#include "game/level_components/throwing/StickOnGround.h"

void ProjectileHitOld::OnCollisionEnter(eng::Collision& collision) { Hit(collision); }

bool ProjectileHitOld::Hit(eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject();
  // Only the other object's tag is tested; this one goes off whatever its own tag is.
  if (!other || !other->CompareTag(kProjectileTag)) return false;
  other->SetActive(false);
  gameObject()->SetActive(false);
  return true;
}

ENG_REGISTER(ProjectileHitOld);
