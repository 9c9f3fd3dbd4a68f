/*
 * Stick input flows from Update to Turn, which adds it to lastEulerAngles and writes the result to
 * the camera. OnEnable must seed those angles first, or the first turn would snap the view.
 */
#include "game/level_components/crowd/Rotatecam.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/control/body/IKManager.h"
#include "game/core/levelplay/LevelCamera.h"
#include "platform/joystick/VirtualJoystick.h"

// Looked up on each call and not stored, so a change of main camera is picked up.
eng::Transform* Rotatecam::Cam() {
  if (cam) return cam.Get();
  eng::Camera* main = LevelCamera::MainCameraOfGame();
  if (!main) main = eng::Camera::main();
  return main ? main->transform() : nullptr;
}

void Rotatecam::OnEnable() {
  eng::Transform* t = Cam();
  if (!t) return;
  lastEulerAngles = t->eulerAngles();
  // Euler angles read back in 0..360: a camera tilted up would otherwise clamp to the top limit.
  if (lastEulerAngles.x > 180.0f) lastEulerAngles.x -= 360.0f;
}

void Rotatecam::Update() {
  IKManager* ik = IKManager::Instance();
  const bool dragging = ik && ik->isDrag;
  // Equality means the canvas is in the wrong state, so SetActive runs only on a change.
  if (ultimateCanvas && ultimateCanvas->activeSelf() == dragging) ultimateCanvas->SetActive(!dragging);
  if (dragging || !joystick) return;
  mouseJoy = {joystick->Horizontal(), joystick->Vertical(), 0.0f};
  if (mouseJoy.x == 0.0f && mouseJoy.y == 0.0f) return;
  Turn(mouseJoy.x, mouseJoy.y);
}

void Rotatecam::Turn(float horizontal, float vertical) {
  eng::Transform* t = Cam();
  if (!t) return;
  const float dt = eng::Time::deltaTime();
  if (std::fabs(vertical) > std::fabs(horizontal)) {
    // At 60 degrees per second, a full push over a 0.02 s frame pitches 1.2 degrees.
    lastEulerAngles.x = eng::Mathf::Clamp(lastEulerAngles.x + rotationSpeed.x * dt * vertical, limitMin.x, limitMax.x);
  } else {
    lastEulerAngles.y -= rotationSpeed.y * dt * horizontal;
  }
  t->SetEulerAngles(lastEulerAngles);
}

ENG_REGISTER(Rotatecam);
