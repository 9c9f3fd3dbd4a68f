#pragma once
// Glides round a loop of world points at `speed` metres per second, for ever.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class FloatTarget : public eng::MonoBehaviour {
  ENG_REFLECT(FloatTarget, eng::MonoBehaviour, FIELDS(targetPos, speed), METHODS(Nothing));

 public:
  void Start() override;
  void Update() override;
  // Kept for level files that wire it; it does nothing.
  void Nothing() {}
  int CurrentIndex() const { return index; }

  std::vector<eng::Vector3> targetPos;
  float speed = 1.0f;

 private:
  int index = 0;
  int length = 0;
};
