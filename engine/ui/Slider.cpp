/*
 * Every change of value or range goes through Set, which clamps, stores, redraws and then
 * notifies. Drawing means writing anchors: the value becomes a fraction of the range, and the fill
 * and handle anchors are placed at that fraction along the axis of the direction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
  // The ends may be given in either order: min 10 and max 0 clamp to 0..10.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float c = Clamp(v);
  bool changed = c != value_;
  // Stored and drawn before the event runs, so a listener that reads the slider sees the new
  // value.
  value_ = c;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // A range without length has no meaningful fraction; it counts as empty.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // At a fraction of 0.25, right to left, the fill spans 0.75 to 1; left to right it spans 0 to
    // 0.25.
    if (reversed)
      lo[axis] = 1.0f - n;
    else
      hi[axis] = n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Both anchors meet at the value on the slider's axis and span the full bar on the other.
    lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

}  // namespace eng

ENG_REGISTER(eng::Slider);
