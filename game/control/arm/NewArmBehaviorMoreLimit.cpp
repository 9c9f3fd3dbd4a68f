/*
 * Lets the base drag place the target, then clamps one world coordinate: with
 * additionSeparatePoint 2 on X, a target dragged to 2.5 goes back to 2.
 */
#include "game/control/arm/NewArmBehaviorMoreLimit.h"

#include <algorithm>

void NewArmBehaviorMoreLimit::DragTarget() {
  NewArmBehaviour::DragTarget();
  if (!rigTarget) return;
  eng::Vector3 p = rigTarget->position();
  switch (additionLimitAxis) {
    case Axis::X: p.x = std::min(p.x, additionSeparatePoint); break;
    case Axis::Y: p.y = std::min(p.y, additionSeparatePoint); break;
    case Axis::Z: p.z = std::max(p.z, additionSeparatePoint); break;
  }
  rigTarget->SetPosition(p);
}

ENG_REGISTER(NewArmBehaviorMoreLimit);
