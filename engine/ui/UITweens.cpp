/*
 * Turns one component property into a tween: a getter lambda reads the current value, a setter
 * lambda writes the next one through the component's own setter, and DOTween receives both with
 * the end value and duration. The lambdas capture raw pointers, so they rely on the tween ending
 * with its target. Missing runs first in each function, so no lambda ever captures null.
 */
#include "engine/ui/UITweens.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace eng {

namespace {
// True tells the caller to return an empty Tweener at once; what puts the caller's name in the
// log, as in "UI: DOFade on a null target; no tween made".
bool Missing(const void* target, const char* what) {
  if (target) return false;
  Debug::LogError(std::string("UI: ") + what + " on a null target; no tween made");
  return true;
}
}  // namespace

Tweener DOFade(Graphic* graphic, float endAlpha, float duration) {
  if (Missing(graphic, "DOFade")) return Tweener();
  // ToAlpha takes the target as its last argument, where To takes it first.
  return DOTween::ToAlpha([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); },
                          endAlpha, duration, graphic);
}

// Sets the whole colour, alpha included, so a DOFade running on the same graphic competes with it
// for alpha.
Tweener DOColor(Graphic* graphic, Color endValue, float duration) {
  if (Missing(graphic, "DOColor")) return Tweener();
  return DOTween::To(graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); },
                     endValue, duration);
}

Tweener DOFillAmount(Image* image, float endValue, float duration) {
  if (Missing(image, "DOFillAmount")) return Tweener();
  return DOTween::To(image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                     endValue, duration);
}

Tweener DOFade(CanvasGroup* group, float endAlpha, float duration) {
  if (Missing(group, "DOFade")) return Tweener();
  return DOTween::To(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                     duration);
}

Tweener DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration) {
  if (Missing(rect, "DOAnchorPos")) return Tweener();
  return DOTween::To(rect, [rect] { return rect->anchoredPosition(); },
                     [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, endValue, duration);
}

// The setter rereads y on every step instead of keeping the starting one, so an X and a Y tween
// can share a rect: if y has moved from 20 to 35, writing x = 50 gives (50, 35).
Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration) {
  if (Missing(rect, "DOAnchorPosX")) return Tweener();
  return DOTween::To(rect, [rect] { return rect->anchoredPosition().x; },
                     [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, endValue,
                     duration);
}

// Mirror of DOAnchorPosX: x is reread on every step.
Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration) {
  if (Missing(rect, "DOAnchorPosY")) return Tweener();
  return DOTween::To(rect, [rect] { return rect->anchoredPosition().y; },
                     [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, endValue,
                     duration);
}

Tweener DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration) {
  if (Missing(rect, "DOSizeDelta")) return Tweener();
  return DOTween::To(rect, [rect] { return rect->sizeDelta(); }, [rect](Vector2 v) { rect->SetSizeDelta(v); },
                     endValue, duration);
}

Tweener DOValue(Slider* slider, float endValue, float duration) {
  if (Missing(slider, "DOValue")) return Tweener();
  return DOTween::To(slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                     endValue, duration);
}

}  // namespace eng
