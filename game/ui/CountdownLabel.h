#pragma once
// Shows a timed level's remaining time on a text ("0:08"), counting down from `time` seconds
// each time it is enabled, as the level's countdown does when it sits on the same object. It
// stops at 0:00 and freezes once the level is decided.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Text.h"

class CountdownLabel : public eng::MonoBehaviour {
  ENG_REFLECT(CountdownLabel, eng::MonoBehaviour, FIELDS(label, time));

 public:
  void OnEnable() override;
  void Update() override;

  eng::Ref<eng::Text> label;
  float time = 0.0f;
  float remaining = 0.0f;

 private:
  void Show();
};
