#pragma once
// Binds the world-space canvas on this object to the main camera.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SetCanvasCam : public eng::MonoBehaviour {
  ENG_REFLECT(SetCanvasCam, eng::MonoBehaviour);

 public:
  void Awake() override;
};
