/*
 * Moves a target with the mouse inside a box given by two corner points. Start reads the corners
 * once, so moving them later has no effect. While the button is held, each frame adds the mouse
 * step and then clamps x and y, leaving local z alone.
 */
#include "game/control/arm/CatArmBehavior.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/control/ControlUtil.h"

bool CatArmBehavior::Wired() {
  return control_util::Wired(this, "CatArmBehavior", warned_,
                             {{"rigTarget", rigTarget != nullptr}, {"minPoint", minPoint != nullptr},
                              {"maxPoint", maxPoint != nullptr}});
}

void CatArmBehavior::Start() {
  if (!Wired()) return;
  minPos = minPoint->localPosition();
  maxPos = maxPoint->localPosition();
}

void CatArmBehavior::Update() {
  if (eng::Input::GetMouseButton(0)) DragTarget();
}

namespace {
// Low bound first, as the box was authored: a corner pair set the wrong way round pins the value.
float Box(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

void CatArmBehavior::DragTarget() {
  if (!Wired()) return;
  // Caps a fast flick: a reading of 3 counts as 1.
  const float dx = std::clamp(eng::Input::GetAxis("Mouse X"), -1.0f, 1.0f);
  const float dy = std::clamp(eng::Input::GetAxis("Mouse Y"), -1.0f, 1.0f);
  const float k = eng::Time::deltaTime() * mouseSensitive;
  rigTarget->SetPosition(rigTarget->position() + eng::Vector3(dx * k, dy * k, 0));
  // The step was made in world space, but the corners are local, so the position is read back
  // before clamping.
  pos = rigTarget->localPosition();
  pos.x = Box(pos.x, minPos.x, maxPos.x);
  pos.y = Box(pos.y, minPos.y, maxPos.y);
  rigTarget->SetLocalPosition(pos);
}

ENG_REGISTER(CatArmBehavior);
