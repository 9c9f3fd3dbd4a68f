/*
 * Both sides of the swap go through SetSolid, with opposite flags.
 */
#include "game/level_components/events/BreakApart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Solid means collider on and body dynamic. A missing component is skipped, and so is an empty
// fracture reference below.
void SetSolid(eng::GameObject& go, bool solid) {
  if (auto* c = go.GetComponent<eng::Collider>()) c->SetEnabled(solid);
  if (auto* rb = go.GetComponent<eng::Rigidbody>()) rb->SetIsKinematic(!solid);
}
}  // namespace

void BreakApart(eng::GameObject& whole, const std::vector<eng::Ref<eng::GameObject>>& fractures) {
  SetSolid(whole, false);
  for (const eng::Ref<eng::GameObject>& piece : fractures)
    if (eng::GameObject* go = piece.Get()) SetSolid(*go, true);
}
