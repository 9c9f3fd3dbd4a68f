#pragma once
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// Each time it is enabled: after `time` seconds, loses the level (or counts a success).
class CountdownGameResult : public eng::MonoBehaviour {
  ENG_REFLECT(CountdownGameResult, eng::MonoBehaviour, FIELDS(time, isLose));

 public:
  void OnEnable() override;
  float time = 0.0f;
  bool isLose = true;

 private:
  eng::Routine IECountdown();
};
