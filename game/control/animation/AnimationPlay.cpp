/*
 * Plays an animator state by index, then the sound that shares the index. Both play methods go
 * through AnimatorFor first, which checks the index and the animator and logs a problem; on null
 * they return before state or sound is touched. GetCurrStateLengt gives callers such as
 * CheerAnimation a time to wait.
 */
#include "game/control/animation/AnimationPlay.h"

#include <sstream>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "game/audio/SoundManager.h"

eng::Animator* AnimationPlay::AnimatorFor(int animationIndex, const char* what) const {
  std::string where = std::string("ANIMATION: ") + gameObject()->name() + ": " + what + "(" +
                      std::to_string(animationIndex) + ")";
  // Checked before stateNames is indexed: with three names, 0 to 2 pass, while -1 and 3 are logged
  // and refused.
  if (animationIndex < 0 || animationIndex >= GetAnimCount()) {
    eng::Debug::LogError(where + " is outside the " + std::to_string(GetAnimCount()) + " state names; nothing plays");
    return nullptr;
  }
  eng::Animator* a = animator.Get();
  if (!a) eng::Debug::LogError(where + " has no animator to play; set `animator`");
  return a;
}

void AnimationPlay::PlayAnimation(int animationIndex) {
  eng::Animator* a = AnimatorFor(animationIndex, "PlayAnimation");
  if (!a) return;
  a->Play(stateNames[static_cast<size_t>(animationIndex)]);
  PlaySound(animationIndex);
}

void AnimationPlay::CrossFadeAnimation(int animationIndex) {
  eng::Animator* a = AnimatorFor(animationIndex, "CrossFadeAnimation");
  if (!a) return;
  a->CrossFade(stateNames[static_cast<size_t>(animationIndex)], kCrossFadeDuration);
  PlaySound(animationIndex);
}

void AnimationPlay::PlaySound(int animationIndex) const {
  // An empty list means silence by choice, so it gives no warning; a list that is merely too short
  // does.
  if (soundNames.empty()) return;
  // The cast relies on AnimatorFor having refused negative indices. With four states and two
  // sounds, state 2 still plays but only a warning follows.
  if (static_cast<size_t>(animationIndex) >= soundNames.size()) {
    eng::Debug::LogWarning("ANIMATION: " + gameObject()->name() + ": no sound for state " +
                           std::to_string(animationIndex) + " (" + std::to_string(soundNames.size()) +
                           " sounds); give every state a sound or none");
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(soundNames[static_cast<size_t>(animationIndex)]);
}

float AnimationPlay::GetCurrStateLengt() const {
  eng::Animator* a = animator.Get();
  if (!a) {
    eng::Debug::LogError("ANIMATION: " + gameObject()->name() + ": GetCurrStateLengt has no animator");
    // Negative, so callers can tell it from a real length.
    return -1.0f;
  }
  eng::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  std::ostringstream line;
  line << info.length << ' ' << (info.loop ? "True" : "False");
  eng::Debug::Log(line.str());
  return info.length;
}

ENG_REGISTER(AnimationPlay);
