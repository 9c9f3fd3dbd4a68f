/*
 * Hands tagged hits to GrowStep with a world-space lift, so the parent's scale does not change the
 * 0.08.
 */
#include "game/level_components/reactions/ScaleOnCollider.h"

#include "game/level_components/reactions/ContactHelpers.h"
#include "game/level_components/reactions/GrowStep.h"

void ScaleOnCollider::OnCollisionEnter(eng::Collision& collision) {
  if (TagIs(collision.gameObject(), tag)) GrowStep(scaleObject.Get(), 0.08f, GrowSpace::World);
}

ENG_REGISTER(ScaleOnCollider);
