#pragma once
// Turns the camera with the on-screen joystick while no body handle is dragged: pushing the stick
// more up or down than sideways pitches (within the limits), otherwise it yaws (without limits);
// one axis per frame. The joystick is shown only while it can be used.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace plat {
class VirtualJoystick;
}

class Rotatecam : public eng::MonoBehaviour {
  ENG_REFLECT(Rotatecam, eng::MonoBehaviour,
              FIELDS(limitMin, limitMax, rotationSpeed, joystick, ultimateCanvas, cam));

 public:
  void OnEnable() override;
  void Update() override;

  eng::Vector3 LastEulerAngles() const { return lastEulerAngles; }

  eng::Ref<plat::VirtualJoystick> joystick;
  eng::Ref<eng::GameObject> ultimateCanvas;
  eng::Ref<eng::Transform> cam;  // the game's main camera when not set

 private:
  eng::Transform* Cam();
  void Turn(float horizontal, float vertical);

  eng::Vector3 limitMin = {-10.0f, 0.0f, 0.0f};
  eng::Vector3 limitMax = {45.0f, 0.0f, 0.0f};
  eng::Vector3 rotationSpeed = {60.0f, 90.0f, 0.0f};
  eng::Vector3 lastEulerAngles;
  eng::Vector3 mouseJoy;
};
