/*
 * Maps vertical pointer travel to one height factor, stretch, and rebuilds the local scale from
 * restScale through Apply. Dragging works from the values stored at the press; once held is false,
 * Update moves the factor back towards 1.
 */
#include "game/level_components/reactions/PointerStretch.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

void PointerStretch::Awake() {
  restScale = transform()->localScale();
  // These limits keep the division in OnMouseDrag and the square root in Apply valid, and
  // std::clamp needs max to be no less than min.
  if (stretchDistance <= 0.0f) stretchDistance = 1.0f;
  if (minStretch <= 0.0f) minStretch = 0.1f;
  maxStretch = std::max(maxStretch, minStretch);
}

// Height of the pointer on the upright plane through the object, facing the camera's view axis.
bool PointerStretch::PointerHeight(float& y) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  eng::Ray ray = cam->ScreenPointToRay(eng::Input::mousePosition());
  eng::Plane plane(eng::Vector3::forward(), transform()->position());
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  y = ray.GetPoint(enter).y;
  return true;
}

void PointerStretch::OnMouseDown() {
  if (!PointerHeight(pressY)) return;
  pressStretch = stretch;
  held = true;
}

void PointerStretch::OnMouseDrag() {
  float y = 0.0f;
  if (!held || !PointerHeight(y)) return;
  // Counted from the press, so a new grab goes on from the current height: by default, 1 unit up
  // from rest gives 1 + 1 / 2 = 1.5.
  stretch = std::clamp(pressStretch + (y - pressY) / stretchDistance, minStretch, maxStretch);
  Apply();
}

void PointerStretch::Update() {
  if (held || stretch == 1.0f) return;
  stretch = eng::Mathf::MoveTowards(stretch, 1.0f, returnSpeed * eng::Time::deltaTime());
  Apply();
}

void PointerStretch::Apply() {
  // Both side axes take the root, so the volume factor stays 1: stretch 2.25 gives 1 / 1.5 on
  // each.
  const float thin = 1.0f / std::sqrt(stretch);
  transform()->SetLocalScale({restScale.x * thin, restScale.y * stretch, restScale.z * thin});
}

ENG_REGISTER(PointerStretch);
