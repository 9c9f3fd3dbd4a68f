/*
 * A tagged hit breaks the object, runs the event list and plays the sound. ChangeColor is a
 * separate operation.
 */
#include "game/level_components/events/DestructionOnCollision.h"

#include "engine/math/Color.h"
#include "game/level_components/events/BreakApart.h"

void DestructionOnCollision::OnCollisionEnter(eng::Collision& collision) {
  if (!HasTag(collision.gameObject(), collisionTag)) return;
  // Comes first, so the list's actions find the pieces already solid.
  BreakApart(*gameObject(), fractures);
  onCollisionActions.Invoke();
  PlaySound();
}

void DestructionOnCollision::ChangeColor() {
  for (const eng::Ref<eng::MeshRenderer>& r : listMeshRenderer) {
    eng::MeshRenderer* renderer = r.Get();
    if (!renderer) continue;
    renderer->GetPropertyBlock(block_);  // keeps the renderer's other overrides
    // A property block overrides the colour per renderer, leaving the shared material unchanged.
    block_.SetColor("_BaseColor", eng::Color::black());
    renderer->SetPropertyBlock(block_);
  }
}

ENG_REGISTER(DestructionOnCollision);
