/*
 * Links a collision with the hand tag to the inherited Shrink; other tags do nothing.
 */
#include "game/level_components/reactions/ShrinkWhenTouch.h"

#include "game/level_components/reactions/ContactHelpers.h"

void ShrinkWhenTouch::OnCollisionEnter(eng::Collision& collision) {
  if (TagIs(collision.gameObject(), "Hand")) Shrink();
}

ENG_REGISTER(ShrinkWhenTouch);
