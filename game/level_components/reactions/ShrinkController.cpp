/*
 * Stores a goal position once and puts the arm's target there on each BeShrink call.
 */
#include "game/level_components/reactions/ShrinkController.h"

void ShrinkController::OnEnable() {
  // An unset shrinkTrans leaves placed_ false, so the next enable tries again.
  if (placed_) return;
  if (const eng::Transform* t = shrinkTrans.Get()) {
    shrinkPos = t->position();
    placed_ = true;
  }
}

void ShrinkController::BeShrink() {
  eng::Transform* target = currentTargetTrans.Get();
  if (!placed_ || !target) {
    eng::Debug::LogWarning("REACTIONS: " + gameObject()->name() +
                           ".ShrinkController needs currentTargetTrans and shrinkTrans; nothing moved");
    return;
  }
  target->SetPosition(shrinkPos);
  // Comes after the move, so the joints follow the new position.
  if (NewArmBehaviour* arm = armCtroller.Get()) arm->SetJointTargetPosition();
}

ENG_REGISTER(ShrinkController);
