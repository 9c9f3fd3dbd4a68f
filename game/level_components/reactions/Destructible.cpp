/*
 * Hands the fracture list to BreakApart on every collision, whatever the tag or speed.
 */
#include "game/level_components/reactions/Destructible.h"

#include "game/level_components/events/BreakApart.h"

void Destructible::OnCollisionEnter(eng::Collision&) { BreakApart(*gameObject(), fractures); }

ENG_REGISTER(Destructible);
