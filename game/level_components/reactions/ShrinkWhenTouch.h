#pragma once
// A touch by the "Hand" pulls the arm's target to newTargetPos.
#include "engine/physics/Collision.h"
#include "game/level_components/reactions/ShrinkWhenTouchAbstract.h"

class ShrinkWhenTouch : public ShrinkWhenTouchAbstract {
  ENG_REFLECT(ShrinkWhenTouch, ShrinkWhenTouchAbstract);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
