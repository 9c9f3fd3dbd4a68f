#pragma once
// NewArmBehaviour for arms reaching into the screen: 95% of the rest length as reach, a floor
// only on Y or Z, LHxVy sends the vertical delta to local x, and no press or release hooks.
#include "game/control/arm/ArmDragCore.h"

class NewArmBehaviourYZ : public ArmDragCore {
  ENG_REFLECT(NewArmBehaviourYZ, ArmDragCore);

 protected:
  void MoveTarget(float dx, float dy, float k) override;
  float ReachShare() const override { return 0.95f; }
  bool FloorsAxis(Axis axis) const override { return axis == Axis::Y || axis == Axis::Z; }
  const char* TypeName() const override { return "NewArmBehaviourYZ"; }
};
