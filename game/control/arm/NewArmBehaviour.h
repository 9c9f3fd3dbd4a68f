#pragma once
// The arm drag behaviour most arm levels use: the pointer's movement drives the rig arm's
// target (kept above a floor and within reach) and the physical arm's hinges follow the rig.
// MouseDown and MouseUp are hooks for subclasses; SetJointTargetPosition is also called by
// level components that change the arm's pose themselves.
#include "game/control/arm/ArmDragCore.h"

class NewArmBehaviour : public ArmDragCore {
  ENG_REFLECT(NewArmBehaviour, ArmDragCore);

 public:
  void DragTarget() override { ArmDragCore::DragTarget(); }
  virtual void MouseDown() {}
  virtual void MouseUp() {}

 protected:
  void MoveTarget(float dx, float dy, float k) override { MoveByCommonTable(dx, dy, k); }
  void OnPress() override { MouseDown(); }
  void OnRelease() override { MouseUp(); }
  const char* TypeName() const override { return "NewArmBehaviour"; }
};
