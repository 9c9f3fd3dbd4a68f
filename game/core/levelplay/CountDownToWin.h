#pragma once
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// After countdownTime seconds of physics steps, counts a success on every step.
class CountDownToWin : public eng::MonoBehaviour {
  ENG_REFLECT(CountDownToWin, eng::MonoBehaviour, FIELDS(countdownTime, curtime));

 public:
  void FixedUpdate() override;
  float countdownTime = 0.0f;
  float curtime = 0.0f;
};
