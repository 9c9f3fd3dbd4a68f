#pragma once
// The "Hand" entering this trigger pulls the arm's target to newTargetPos.
#include "engine/physics/Collider.h"
#include "game/level_components/reactions/ShrinkWhenTouchAbstract.h"

class ShrinkWhenTrigger : public ShrinkWhenTouchAbstract {
  ENG_REFLECT(ShrinkWhenTrigger, ShrinkWhenTouchAbstract);

 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
