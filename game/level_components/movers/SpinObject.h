#pragma once
// Turns by (xR, yR, zR) degrees about its own axes every frame, so it spins faster at higher
// frame rates. Thrown objects switch it on and off to spin in flight.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SpinObject : public eng::MonoBehaviour {
  ENG_REFLECT(SpinObject, eng::MonoBehaviour, FIELDS(xR, yR, zR));

 public:
  void Update() override;

  float xR = 0.0f;
  float yR = 0.0f;
  float zR = 0.0f;
};
