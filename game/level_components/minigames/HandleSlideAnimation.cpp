/*
 * Keeps one endless back-and-forth tween, created by the first Play and held by Pause. Start calls
 * Play only if playOnStart is set.
 */
#include "game/level_components/minigames/HandleSlideAnimation.h"

#include "engine/tween/LoopType.h"
#include "engine/ui/UITweens.h"

eng::RectTransform* HandleSlideAnimation::Target() {
  // The cast gives null when this object has a plain Transform; Play then returns without a tween.
  if (!target) target = dynamic_cast<eng::RectTransform*>(transform());
  return target.Get();
}

void HandleSlideAnimation::Start() {
  if (playOnStart) Play();
}

void HandleSlideAnimation::Play() {
  // A paused tween is still active, so Play resumes it where it stopped and does not stack a
  // second one on it.
  if (tween.IsActive()) {
    tween.Play();
    return;
  }
  eng::RectTransform* rect = Target();
  if (!rect) return;
  eng::Vector2 p = rect->anchoredPosition();
  // The tween starts from the current position, so the handle is put at fromX first to make that
  // the turning point opposite toX.
  rect->SetAnchoredPosition({fromX, p.y});
  tween = eng::DOAnchorPosX(rect, toX, duration).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
}

void HandleSlideAnimation::Pause() { tween.Pause(); }

ENG_REGISTER(HandleSlideAnimation);
