#pragma once
// A billboard: every frame it faces the way the main camera faces.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class LookAtCamera : public eng::MonoBehaviour {
  ENG_REFLECT(LookAtCamera, eng::MonoBehaviour);

 public:
  void Start() override;
  void Update() override;

 private:
  eng::Ref<eng::Transform> camera;
};
