#pragma once
// A character's reactions: random cheering or sad states from its AnimationPlay's list, and back
// to a random idle state once a non-looping one has played. The list holds idle states at
// [0, sadStartIndex), sad ones at [sadStartIndex, winStartIndex), cheering ones from winStartIndex.
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Reflect.h"
#include "game/control/animation/AnimationPlay.h"

class CheerAnimation : public eng::MonoBehaviour {
  ENG_REFLECT(CheerAnimation, eng::MonoBehaviour,
              FIELDS(animPlayer, sadStartIndex, winStartIndex, isLoopSadAnim, isLoopWinAnim),
              METHODS(PlayCheerAnim, PlaySadAnim));

 public:
  void OnEnable() override;

  void PlayCheerAnim();
  void PlaySadAnim();
  void PlayAnim(int animIndex, bool isLoop);

  bool IsReturningToIdle() const { return returning_.IsRunning(); }
  int AnimCount() const { return animCount; }

  eng::Ref<AnimationPlay> animPlayer;
  int sadStartIndex = 1;
  int winStartIndex = 2;
  bool isLoopSadAnim = false;
  bool isLoopWinAnim = false;

 private:
  eng::Routine ReturnToIdle(float wait);

  int animCount = 0;  // the number of state names, taken when first enabled
  bool counted_ = false;
  eng::Coroutine returning_;
};
