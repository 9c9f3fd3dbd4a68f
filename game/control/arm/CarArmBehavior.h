#pragma once
// NewArmBehaviour for arms that must stay gentle: neither hinge is ever commanded past 40
// degrees, whatever the rig does. No press or release hooks.
#include <algorithm>

#include "game/control/arm/ArmDragCore.h"

class CarArmBehavior : public ArmDragCore {
  ENG_REFLECT(CarArmBehavior, ArmDragCore);

 public:
  static constexpr float kMaxAngle = 40.0f;
  void DragTarget() override { ArmDragCore::DragTarget(); }

 protected:
  void MoveTarget(float dx, float dy, float k) override { MoveByCommonTable(dx, dy, k); }
  float LimitAngle(float degrees) const override { return std::clamp(degrees, 0.0f, kMaxAngle); }
  const char* TypeName() const override { return "CarArmBehavior"; }
};
