/*
 * Gives an empty tagged holder a child projectile and counts the reload down, whether or not a
 * prefab is set.
 */
#include "game/level_components/reactions/ReloadProjectileTrigger.h"

#include "engine/serialize/Instantiate.h"
#include "game/level_components/events/LevelOutcome.h"
#include "game/level_components/reactions/ContactHelpers.h"

void ReloadProjectileTrigger::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* holder = other.gameObject();
  if (!TagIs(holder, colliderTag) || holder->transform()->childCount() > 0) return;
  // The method goes on after the loss, so the last reload still gets its projectile; a reloadCount
  // of 1 loses on the first one.
  if (--reloadCount <= 0) LoseLevel(*gameObject(), "REACTIONS");
  if (projectilePrefab)
    eng::Instantiate(projectilePrefab, holder->transform());
  else
    eng::Debug::LogWarning("REACTIONS: " + gameObject()->name() + ".ReloadProjectileTrigger has no projectilePrefab");
}

ENG_REGISTER(ReloadProjectileTrigger);
