/*
 * Turns a pointer position over the control into a stick value no longer than 1. Press and drag go
 * through TrackPointer, while release and disable send zero. SetAxes stores the value and moves
 * the knob together.
 */
#include "platform/joystick/VirtualJoystick.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace plat {

void VirtualJoystick::OnPointerDown(eng::PointerEventData& eventData) { TrackPointer(eventData); }
void VirtualJoystick::OnDrag(eng::PointerEventData& eventData) { TrackPointer(eventData); }
void VirtualJoystick::OnPointerUp(eng::PointerEventData&) { SetAxes({0.0f, 0.0f}); }
void VirtualJoystick::OnDisable() { SetAxes({0.0f, 0.0f}); }

void VirtualJoystick::TrackPointer(const eng::PointerEventData& eventData) {
  auto* rect = dynamic_cast<eng::RectTransform*>(transform());
  eng::Vector2 local;
  if (!rect || !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, nullptr, local))
    return;
  const eng::Rect r = rect->rect();
  // An empty rect would divide by zero below, so the last axes are kept.
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // For a rect with x -100 and width 200, a local x of 50 gives 0.5.
  SetAxes({(local.x - (r.x + r.width * 0.5f)) / (r.width * 0.5f), (local.y - (r.y + r.height * 0.5f)) / (r.height * 0.5f)});
}

void VirtualJoystick::SetAxes(eng::Vector2 axes) {
  const float length = axes.magnitude();
  // Scaling keeps the direction: (1, 1) becomes about (0.71, 0.71).
  axes_ = length > 1.0f ? axes * (1.0f / length) : axes;
  auto* rect = dynamic_cast<eng::RectTransform*>(transform());
  if (knob && rect) {
    const eng::Rect r = rect->rect();
    knob->SetAnchoredPosition({axes_.x * r.width * 0.5f, axes_.y * r.height * 0.5f});
  }
}

}  // namespace plat

ENG_REGISTER(plat::VirtualJoystick);
