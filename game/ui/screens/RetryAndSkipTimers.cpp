/*
 * Builds the two tweens behind a delayed retry button and a timed skip button, and tests whether
 * skip may still be pressed. The caller keeps the returned tweener so it can kill it before
 * starting another.
 */
#include "game/ui/screens/RetryAndSkipTimers.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace RetryAndSkipTimers {

eng::Tweener FadeInRetry(eng::Text* label, eng::Button* retry, eng::Object* owner) {
  // With a label the button stays locked until the fade ends, 3.0 + 0.5 = 3.5 seconds later.
  if (retry) retry->SetInteractable(!label);
  if (!label) return {};
  label->SetColor(eng::Color(1, 1, 1, 0));
  return eng::DOFade(label, 0.8f, kRetryFade).SetDelay(kRetryDelay).SetTarget(owner).OnComplete(
      [b = eng::Ref<eng::Button>(retry)] {
        if (b) b->SetInteractable(true);
      });
}

eng::Tweener StartSkipRing(eng::Image* ring, eng::Button* skip, eng::Object* owner) {
  if (!ring || !skip) return {};
  ring->SetFillAmount(0.0f);
  // Linear easing makes the fill match the time used: 0.5 after 5 of the 10 seconds.
  return eng::DOFillAmount(ring, 1.0f, kSkipSeconds).SetEase(eng::Ease::Linear).SetTarget(owner).OnComplete(
      [s = eng::Ref<eng::Button>(skip)] {
        if (s) s->gameObject()->SetActive(false);
      });
}

bool SkipOpen(const eng::Button* skip, const eng::Image* ring) {
  return skip && skip->gameObject()->activeSelf() && (!ring || ring->fillAmount() < 1.0f);
}

}  // namespace RetryAndSkipTimers
