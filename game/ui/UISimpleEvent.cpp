/*
 * Keeps a running target fill, seeded from the image on Awake, and restarts the tween towards it
 * on each change.
 */
#include "game/ui/UISimpleEvent.h"

#include "engine/ui/UITweens.h"

void UISimpleEvent::Awake() {
  if (const eng::Image* img = image.Get()) currFillValue = img->fillAmount();
}

void UISimpleEvent::IncImageFillValue(float value) {
  // Adds to the target, not the visible fill: 0.2 plus two quick steps of 0.3 still ends at 0.8.
  currFillValue += value;
  eng::Image* img = image.Get();
  if (!img) {
    eng::Debug::LogWarning("UI: " + gameObject()->name() + ".UISimpleEvent has no image; set its image field");
    return;
  }
  fill_.Kill();  // the newest target wins
  fill_ = eng::DOFillAmount(img, currFillValue, fillTime);
}

float UISimpleEvent::GetImageFillAmount() const {
  const eng::Image* img = image.Get();
  return img ? img->fillAmount() : 0.0f;
}

ENG_REGISTER(UISimpleEvent);
