/*
 * Gates growth by the current scale y: at exactly maxScale the object still grows once more, so
 * the final scale ends above it.
 */
#include "game/level_components/particles/ScaleAllOnParticle.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Transform.h"
#include "game/level_components/events/LevelOutcome.h"

bool ScaleAllOnParticle::BeforeGrowth() {
  if (transform()->localScale().y <= maxScale) return true;
  if (auto* c = GetComponent<eng::Collider>()) c->SetEnabled(false);
  CountSuccess(*gameObject(), "PARTICLES");
  return false;
}

ENG_REGISTER(ScaleAllOnParticle);
