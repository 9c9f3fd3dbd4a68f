/*
 * Sends three movement types to the common table and handles LHxVy itself with crossed deltas: dx
 * 1, dy 2 at k 0.5 adds (1, 0, 0.5) locally.
 */
#include "game/control/arm/NewArmBehaviourYZ.h"

void NewArmBehaviourYZ::MoveTarget(float dx, float dy, float k) {
  switch (movementType) {
    case MovementType::HxVy:
    case MovementType::LHzVy:
    case MovementType::Vy: MoveByCommonTable(dx, dy, k); break;
    case MovementType::LHxVy:
      rigTarget->SetLocalPosition(rigTarget->localPosition() + eng::Vector3(dy * k, 0, dx * k));
      break;
    default: break;
  }
}

ENG_REGISTER(NewArmBehaviourYZ);
