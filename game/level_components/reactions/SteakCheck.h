#pragma once
// A steak in the pan: every collision while it lies flipped (world z angle strictly between
// 175 and 185 degrees) counts one success.
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class SteakCheck : public eng::MonoBehaviour {
  ENG_REFLECT(SteakCheck, eng::MonoBehaviour);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  static bool IsFlipped(float eulerZ) { return eulerZ > 175.0f && eulerZ < 185.0f; }
};
