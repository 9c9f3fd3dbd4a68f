#pragma once
// One step of growth for the contact scalers: local scale y up by 0.05, the object raised by
// `rise` in world or local space.
#include "engine/runtime/Transform.h"

enum class GrowSpace { World, Local };

inline void GrowStep(eng::Transform* t, float rise, GrowSpace space) {
  if (!t) return;
  t->SetLocalScale(t->localScale() + eng::Vector3{0.0f, 0.05f, 0.0f});
  if (space == GrowSpace::World)
    t->SetPosition(t->position() + eng::Vector3{0.0f, rise, 0.0f});
  else
    t->SetLocalPosition(t->localPosition() + eng::Vector3{0.0f, rise, 0.0f});
}
