#pragma once
// Welds its object to the hand on contact (a FixedJoint on the same object does the holding).
#include "engine/serialize/Reflect.h"
#include "game/control/joints/JointWhenTouchBase.h"
#include "game/control/joints/TouchIn.h"

class JointWhenTouch : public JointWhenTouchBase<TouchIn> {
  ENG_REFLECT(JointWhenTouch, eng::MonoBehaviour);
};
