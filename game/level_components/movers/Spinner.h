#pragma once
// Turns its world Euler angles by rotationSpeed degrees per second, from the pose it had when
// it was last enabled.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class Spinner : public eng::MonoBehaviour {
  ENG_REFLECT(Spinner, eng::MonoBehaviour, FIELDS(rotationSpeed));

 public:
  void OnEnable() override;
  void Update() override;

 private:
  eng::Vector3 rotationSpeed{0.0f, 120.0f, 0.0f};
  eng::Vector3 lastEulerAngles;
};
