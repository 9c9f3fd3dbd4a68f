#pragma once
// Plays a character's animator states by index, each with the sound of the same index.
// An index outside the lists, or no animator, is logged and plays nothing.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class AnimationPlay : public eng::MonoBehaviour {
  ENG_REFLECT(AnimationPlay, eng::MonoBehaviour, FIELDS(stateNames, soundNames, animator),
              METHODS(PlayAnimation, CrossFadeAnimation));

 public:
  static constexpr float kCrossFadeDuration = 0.1f;  // of the current state's length

  void PlayAnimation(int animationIndex);
  void CrossFadeAnimation(int animationIndex);
  int GetAnimCount() const { return static_cast<int>(stateNames.size()); }
  // Layer 0's current state length in seconds (logged with its loop flag); -1 without an animator.
  float GetCurrStateLengt() const;

  std::vector<std::string> stateNames;
  std::vector<IngameCollisionSound> soundNames;  // empty: silent
  eng::Ref<eng::Animator> animator;

 private:
  eng::Animator* AnimatorFor(int animationIndex, const char* what) const;
  void PlaySound(int animationIndex) const;
};
