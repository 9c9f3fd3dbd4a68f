#pragma once
// A bar that shows a value between min and max: the fill rectangle is stretched (through its
// anchors) to the value's fraction of the bar, and an optional handle sits at it. Display only.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class Slider : public MonoBehaviour {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  ENG_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

 private:
  ENG_REFLECT(Slider, eng::MonoBehaviour,
              FIELDS(minValue_, maxValue_, wholeNumbers_, value_, direction_, fillRect_, handleRect_, onValueChanged),
              METHODS(SetValue));

 public:

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamped to [min, max] (and rounded with whole numbers); onValueChanged runs on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  UIEvent<float> onValueChanged;

  void OnEnable() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace eng
