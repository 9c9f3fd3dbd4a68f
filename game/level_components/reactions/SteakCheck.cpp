/*
 * Reads the angle at the moment of contact: 180 counts, exactly 175 does not.
 */
#include "game/level_components/reactions/SteakCheck.h"

#include "game/level_components/events/LevelOutcome.h"

void SteakCheck::OnCollisionEnter(eng::Collision&) {
  if (IsFlipped(transform()->eulerAngles().z)) CountSuccess(*gameObject(), "REACTIONS");
}

ENG_REGISTER(SteakCheck);
