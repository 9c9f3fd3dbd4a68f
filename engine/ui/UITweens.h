#pragma once
// Tweens of UI values. Each tween's target is the component it moves, so it dies with it and
// DOTween::Kill(component) finds it. A null component is logged and gives a dead handle.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

// Alpha only: the colour channels stay free for other code meanwhile.
Tweener DOFade(Graphic* graphic, float endAlpha, float duration);
Tweener DOColor(Graphic* graphic, Color endValue, float duration);
Tweener DOFillAmount(Image* image, float endValue, float duration);
Tweener DOFade(CanvasGroup* group, float endAlpha, float duration);
Tweener DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration);
Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration);
Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration);
Tweener DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration);
Tweener DOValue(Slider* slider, float endValue, float duration);

}  // namespace eng
