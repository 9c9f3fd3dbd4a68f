/*
 * Copies the goal's position at the moment of the call; with either reference unset nothing moves.
 */
#include "game/level_components/reactions/ShrinkWhenTouchAbstract.h"

void ShrinkWhenTouchAbstract::Shrink() {
  eng::Transform* target = currentTargetPos.Get();
  const eng::Transform* to = newTargetPos.Get();
  if (target && to) target->SetPosition(to->position());
}

ENG_REGISTER(ShrinkWhenTouchAbstract);
