/*
 * The logged values are quaternion components, not degrees: a 90 degree turn about z is about
 * 0.71. Nothing is logged unless all three bones are set.
 */
#include "game/control/firstgen/ViewMouse.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "game/control/ControlUtil.h"

void ViewMouse::Update() {
  if (!rigA || !rigB || !rigC) return;
  eng::Debug::Log("B: " + control_util::Fixed(rigA->localRotation().z) + " " +
                  control_util::Fixed(rigB->localRotation().z) + " " + control_util::Fixed(rigC->localRotation().z));
}

ENG_REGISTER(ViewMouse);
