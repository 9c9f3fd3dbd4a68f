#pragma once
// NewArmBehaviour with a second world-space limit on the target after the usual ones: X and Y
// are capped from above at additionSeparatePoint, Z is floored from below.
#include "game/control/arm/NewArmBehaviour.h"

class NewArmBehaviorMoreLimit : public NewArmBehaviour {
  ENG_REFLECT(NewArmBehaviorMoreLimit, NewArmBehaviour, FIELDS(additionLimitAxis, additionSeparatePoint));

 public:
  Axis additionLimitAxis = Axis::X;
  float additionSeparatePoint = 0.0f;

  void DragTarget() override;

 protected:
  const char* TypeName() const override { return "NewArmBehaviorMoreLimit"; }
};
