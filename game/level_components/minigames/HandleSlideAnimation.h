#pragma once
// A handle sliding back and forth along x (anchored units) between fromX and toX, each way in
// `duration` seconds, for as long as it plays. Set up in the scene; paused by Pause().
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

class HandleSlideAnimation : public eng::MonoBehaviour {
  ENG_REFLECT(HandleSlideAnimation, eng::MonoBehaviour, FIELDS(target, fromX, toX, duration, playOnStart),
              METHODS(Play, Pause));

 public:
  void Start() override;
  void Play();
  void Pause();
  bool IsPlaying() const { return tween.IsPlaying(); }

  eng::Ref<eng::RectTransform> target;  // this object's own rectangle when unset
  float fromX = 0;
  float toX = 500;
  float duration = 1;
  bool playOnStart = true;

 private:
  eng::RectTransform* Target();

  eng::Tweener tween;
};
