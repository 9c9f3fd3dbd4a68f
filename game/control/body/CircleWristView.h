#pragma once
// The circle always over the hand.
#include "game/control/body/CircleViewBase.h"

class CircleWristView : public CircleViewBase {
  ENG_REFLECT(CircleWristView, CircleViewBase);

 protected:
  eng::Vector3 ViewPoint() const override { return handTrf->position(); }
};
