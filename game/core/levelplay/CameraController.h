/*
 * Hands out the main camera through a handle and keeps the settings and flags for following a
 * target.
 */
#pragma once
// Holds the main camera of the main scene; level components take the camera from here.
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class CameraController : public eng::MonoBehaviour {
  ENG_REFLECT(CameraController, eng::MonoBehaviour, FIELDS(camera, offset, smoothTime));

 public:
  eng::Camera* GetCamera() const { return camera.Get(); }
  bool IsFollowing() const { return isFollowing; }
  void SetIsFollowing(bool following) {
    isFollowing = following;
    // A new follow starts as not yet arrived; turning following off keeps the last answer.
    if (following) positionReached = false;
  }
  bool PositionReached() const { return positionReached; }

  eng::Vector3 offset;
  float smoothTime = 0.05f;
  eng::Vector3 velocity;

 private:
  // May be empty, in which case GetCamera returns null and callers must check.
  eng::Ref<eng::Camera> camera;
  bool isFollowing = false;
  bool positionReached = false;
};
