/*
 * Switches two lists of objects when something with the right tag touches this one.
 */
#include "game/level_components/reactions/ActiveAndDeactiveWhenTouch.h"

#include "game/level_components/reactions/ContactHelpers.h"

void ActiveAndDeactiveWhenTouch::OnCollisionEnter(eng::Collision& collision) {
  if (!TagIs(collision.gameObject(), collisionTag)) return;
  // Hiding goes first, so an object in both lists ends up shown.
  SetAllActive(needDeactive, false);
  SetAllActive(needActive, true);
}

ENG_REGISTER(ActiveAndDeactiveWhenTouch);
