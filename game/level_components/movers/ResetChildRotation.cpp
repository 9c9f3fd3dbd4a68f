/*
 * Counts down through the reference rotations, copying one to its matching part per collision.
 */
#include "game/level_components/movers/ResetChildRotation.h"

void ResetChildRotation::Start() { currChildIndex = static_cast<int>(initChild.size()); }

void ResetChildRotation::OnCollisionEnter(eng::Collision&) {
  if (currChildIndex <= 0) return;
  // The count drops even if the pair is incomplete, so that collision changes nothing.
  --currChildIndex;
  const auto i = static_cast<size_t>(currChildIndex);
  eng::Transform* from = initChild[i].Get();
  eng::Transform* to = i < currChild.size() ? currChild[i].Get() : nullptr;
  if (from && to) to->SetLocalRotation(from->localRotation());
}

ENG_REGISTER(ResetChildRotation);
