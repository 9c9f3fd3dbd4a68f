#pragma once
// JointWhenTouch as older levels name it.
#include "engine/serialize/Reflect.h"
#include "game/control/joints/JointWhenTouchBase.h"
#include "game/control/joints/TouchInState.h"

class JointWhenTouchOld : public JointWhenTouchBase<TouchInState> {
  ENG_REFLECT(JointWhenTouchOld, eng::MonoBehaviour);
};
