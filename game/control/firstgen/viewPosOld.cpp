/*
 * Logs the world-space offset a minus rig, and nothing unless both are set: a at (3, 1, 0) and rig
 * at (1, 1, 0) give 2, 0, 0. This class is not derived from viewPos.
 */
#include "game/control/firstgen/viewPosOld.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "game/control/ControlUtil.h"

void viewPosOld::Update() {
  if (!a || !rig) return;
  const eng::Vector3 d = a->transform()->position() - rig->transform()->position();
  eng::Debug::Log("CONTROL: viewPosOld " + control_util::Fixed(d.x) + " " + control_util::Fixed(d.y) + " " +
                  control_util::Fixed(d.z));
}

ENG_REGISTER(viewPosOld);
