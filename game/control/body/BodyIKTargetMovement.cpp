/*
 * Adds a rotation tween to the base arrival, lasting the same comebackTime as the glide so that
 * move and turn end together.
 */
#include "game/control/body/BodyIKTargetMovement.h"

#include "engine/tween/TransformTweens.h"
#include "game/level_components/crowd/CircleViewMovePeople.h"

void BodyIKTargetMovement::ArriveDestination() {
  IKTargetMovement::ArriveDestination();
  if (effectorPoint && destinantion)
    eng::DORotateQuaternion(effectorPoint.Get(), destinantion->rotation(), comebackTime);
}

ENG_REGISTER(BodyIKTargetMovement);
