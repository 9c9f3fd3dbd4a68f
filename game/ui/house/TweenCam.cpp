/*
 * Runs the camera's move as a coroutine that advances a clock each frame and hands its fraction of
 * the run to Blend, where 0 is the begin pose and 1 the end pose. Going in, the clock climbs;
 * going back, it falls from the duration to zero. Both ways finish by placing the exact final
 * pose, and enabling the component puts it back at the begin pose.
 */
#include "game/ui/house/TweenCam.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

void TweenCam::Awake() { cam_ = gameObject()->GetComponent<eng::Camera>(); }

void TweenCam::StartTween() {
  // Both directions write the same transform, so a running tween is stopped before another starts.
  StopAllCoroutines();
  StartCoroutine(ToRoom(tweenDuration));
}

void TweenCam::StartTweenBack() {
  StopAllCoroutines();
  StartCoroutine(ToLobby(tweenDuration));
}

void TweenCam::ResetToBegin() {
  Place(TweenBegin.Get());
  if (cam_) {
    cam_->SetOrthographic(false);
    cam_->SetFieldOfView(60.0f);
  }
}

void TweenCam::Place(eng::Transform* pose) {
  if (pose) transform()->SetPositionAndRotation(pose->position(), pose->rotation());
}

void TweenCam::Blend(float t, bool spherical) {
  eng::Transform* a = TweenBegin.Get();
  eng::Transform* b = TweenEnd.Get();
  if (!a || !b) return;
  transform()->SetPosition(eng::Vector3::Lerp(a->position(), b->position(), eng::Mathf::Clamp01(t)));
  transform()->SetRotation(spherical ? eng::Quaternion::Slerp(a->rotation(), b->rotation(), t)
                                     : eng::Quaternion::Lerp(a->rotation(), b->rotation(), t));
  if (cam_) cam_->SetFieldOfView(eng::Mathf::Lerp(lobbyFOV, orthorFOV, t));
}

// The way in runs 1.2 times the duration from 0.3 s, so it starts a little along its path.
eng::Routine TweenCam::ToRoom(float duration) {
  const float total = duration * 1.2f;
  float clock = 0.3f;
  if (cam_) {
    cam_->SetOrthographic(true);
    cam_->SetOrthographicSize(90.0f);
  }
  // With duration 1 the total is 1.2 and blending starts just past 0.3 / 1.2 = 0.25; below
  // duration 0.25 the loop is skipped and the camera jumps to the end.
  while (clock < total) {
    co_await eng::NextFrame{};
    clock += eng::Time::deltaTime();
    Blend(clock / total, true);
  }
  Place(TweenEnd.Get());
  if (eng::Camera* ortho = orthoCam.Get()) {
    ortho->gameObject()->SetActive(true);
    ortho->transform()->SetPosition(transform()->position());
  }
}

eng::Routine TweenCam::ToLobby(float duration) {
  if (eng::Camera* ortho = orthoCam.Get()) ortho->gameObject()->SetActive(false);
  float clock = duration;
  if (cam_) cam_->SetOrthographic(false);
  while (clock > 0.0f) {
    co_await eng::NextFrame{};
    clock -= eng::Time::deltaTime();
    Blend(duration > 0.0f ? clock / duration : 0.0f, false);
  }
  Place(TweenBegin.Get());
}

ENG_REGISTER(TweenCam);
