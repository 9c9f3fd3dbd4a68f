/*
 * Grows by tagged hits; the 0.025 shift is half the 0.05 scale gain, which fits a centred shape
 * one unit high.
 */
#include "game/level_components/reactions/ScaleCollision.h"

#include "game/level_components/reactions/ContactHelpers.h"
#include "game/level_components/reactions/GrowStep.h"

void ScaleCollision::OnCollisionEnter(eng::Collision& collision) {
  if (TagIs(collision.gameObject(), collisionTag)) GrowStep(scaleObject.Get(), 0.025f, GrowSpace::Local);
}

ENG_REGISTER(ScaleCollision);
