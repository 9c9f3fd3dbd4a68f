#pragma once
// The circle over the hand until the first press; from then on halfway between hand and target.
#include "game/control/body/CircleViewBase.h"

class CircleView : public CircleViewBase {
  ENG_REFLECT(CircleView, CircleViewBase, FIELDS(targetTrf));

 public:
  eng::Ref<eng::Transform> targetTrf;
  bool Init() const { return init; }

 protected:
  bool OnHeld() override;
  eng::Vector3 ViewPoint() const override;

 private:
  bool init = false;
};
