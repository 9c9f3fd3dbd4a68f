#pragma once
// Sets a pipe's two joints apart at start: root1 to (initAngle, 0, 0) and root2 to
// (-initAngle, 0, 0), local Euler angles.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PipeInit : public eng::MonoBehaviour {
  ENG_REFLECT(PipeInit, eng::MonoBehaviour, FIELDS(root1, root2, initAngle));

 public:
  void Start() override;

  eng::Ref<eng::Transform> root1;
  eng::Ref<eng::Transform> root2;

 private:
  float initAngle = 90.0f;
};
