#pragma once
// A progress bar that level components feed: each IncImageFillValue moves the target fill
// (no clamp, so negative values drain it) and the image eases there over fillTime. What the
// bar shows, GetImageFillAmount(), lags behind the target while it moves.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

class UISimpleEvent : public eng::MonoBehaviour {
  ENG_REFLECT(UISimpleEvent, eng::MonoBehaviour, FIELDS(image, currFillValue, fillTime), METHODS(IncImageFillValue));

 public:
  void Awake() override;
  void IncImageFillValue(float value);
  float GetImageFillAmount() const;

  eng::Ref<eng::Image> image;
  float currFillValue = 0.0f;  // the target fill
  float fillTime = 1.0f;

 private:
  eng::Tweener fill_;
};
