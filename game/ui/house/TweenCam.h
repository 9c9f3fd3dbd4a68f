#pragma once
// Moves a camera between a lobby pose (perspective) and the room pose (orthographic), blending
// position, rotation and field of view over the tween's duration.
#include "engine/render/Camera.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class TweenCam : public eng::MonoBehaviour {
  ENG_REFLECT(TweenCam, eng::MonoBehaviour,
              FIELDS(tweenDuration, TweenBegin, TweenEnd, lobbyFOV, orthorFOV, orthoSize, orthoCam),
              METHODS(StartTween, StartTweenBack, ResetToBegin));

 public:
  void Awake() override;
  void OnEnable() override { ResetToBegin(); }
  void StartTween();
  void StartTweenBack();
  void ResetToBegin();

  float tweenDuration = 1.0f;
  eng::Ref<eng::Transform> TweenBegin;
  eng::Ref<eng::Transform> TweenEnd;
  float lobbyFOV = 60.0f;
  float orthorFOV = 90.0f;
  float orthoSize = 90.0f;
  eng::Ref<eng::Camera> orthoCam;

 private:
  eng::Routine ToRoom(float duration);
  eng::Routine ToLobby(float duration);
  // One blend step at clock ÷ duration; a spherical rotation blend on the way in.
  void Blend(float t, bool spherical);
  void Place(eng::Transform* pose);
  eng::Camera* cam_ = nullptr;
};
