/*
 * Logs a line per collision, with this object's name and the other's tag; a collision without an
 * object is skipped.
 */
#include "game/level_components/reactions/OncollisionEnterCheck.h"

#include "engine/runtime/Debug.h"

void OncollisionEnterCheck::OnCollisionEnter(eng::Collision& collision) {
  if (const eng::GameObject* other = collision.gameObject())
    eng::Debug::Log("REACTIONS: " + gameObject()->name() + " hit by tag " + other->tag());
}

ENG_REGISTER(OncollisionEnterCheck);
