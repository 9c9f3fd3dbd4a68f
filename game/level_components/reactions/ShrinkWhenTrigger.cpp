/*
 * The trigger-volume counterpart of the collision reaction: a tag test, then the inherited Shrink.
 */
#include "game/level_components/reactions/ShrinkWhenTrigger.h"

#include "game/level_components/reactions/ContactHelpers.h"

void ShrinkWhenTrigger::OnTriggerEnter(eng::Collider& other) {
  if (TagIs(other.gameObject(), "Hand")) Shrink();
}

ENG_REGISTER(ShrinkWhenTrigger);
