#include "game/ui/UIImageFill.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/ui/UITweens.h"

void UIImageFill::SetValue(float percent, float valueChangeTime) {
  eng::Image* img = image.Get();
  if (!img) {
    eng::Debug::LogWarning("UI: " + gameObject()->name() + ".UIImageFill has no image; set its image field");
    return;
  }
  percent = std::clamp(percent, 0.0f, 1.0f);
  tween.Kill();
  // A fill that is not a number cannot be eased from: it is set at once as well.
  if (valueChangeTime <= 0.0f || std::isnan(img->fillAmount())) img->SetFillAmount(percent);
  if (valueChangeTime > 0.0f) tween = eng::DOFillAmount(img, percent, valueChangeTime).SetEase(eng::Ease::InOutCubic);
}

ENG_REGISTER(UIImageFill);
