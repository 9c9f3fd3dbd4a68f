#pragma once
// A bar drawn as a filled image: SetValue moves it to a share in [0, 1], at once or eased.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

class UIImageFill : public eng::MonoBehaviour {
  ENG_REFLECT(UIImageFill, eng::MonoBehaviour, FIELDS(image), METHODS(SetValueNow));

 public:
  // A new value replaces the one still animating; 0 s sets it at once.
  void SetValue(float percent, float valueChangeTime);
  // Event lists take one argument: the immediate form.
  void SetValueNow(float percent) { SetValue(percent, 0.0f); }

  eng::Ref<eng::Image> image;
  eng::Tweener tween;
};
