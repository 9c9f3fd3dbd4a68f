/*
 * Picks a random cheering or sad state, plays it through AnimationPlay and, unless it loops,
 * starts a coroutine that fades back to a random idle state. The handle returning_ keeps at most
 * one such return pending.
 */
#include "game/control/animation/CheerAnimation.h"

#include "engine/math/Random.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

void CheerAnimation::OnEnable() {
  // The count is taken once; without a player it is tried again at the next enable.
  if (counted_) return;
  if (AnimationPlay* player = animPlayer.Get()) {
    animCount = player->GetAnimCount();
    counted_ = true;
  }
}

// The upper bound is excluded: with winStartIndex 2 and five states, this draws 2, 3 or 4.
void CheerAnimation::PlayCheerAnim() { PlayAnim(eng::Random::Range(winStartIndex, animCount), isLoopWinAnim); }

void CheerAnimation::PlaySadAnim() { PlayAnim(eng::Random::Range(sadStartIndex, winStartIndex), isLoopSadAnim); }

void CheerAnimation::PlayAnim(int animIndex, bool isLoop) {
  AnimationPlay* player = animPlayer.Get();
  if (!player) {
    eng::Debug::LogError("ANIMATION: " + gameObject()->name() + ": CheerAnimation has no animPlayer");
    return;
  }
  // A new reaction replaces the old one's way back to idle.
  if (returning_.IsRunning()) StopCoroutine(returning_);
  player->PlayAnimation(animIndex);
  if (isLoop) return;
  float wait = player->GetCurrStateLengt();
  // Negative means there was no animator, so there is nothing to return from.
  if (wait < 0.0f) return;
  returning_ = StartCoroutine(ReturnToIdle(wait));
}

eng::Routine CheerAnimation::ReturnToIdle(float wait) {
  co_await eng::WaitForSeconds{wait};
  if (AnimationPlay* player = animPlayer.Get()) player->CrossFadeAnimation(eng::Random::Range(0, sadStartIndex));
}

ENG_REGISTER(CheerAnimation);
