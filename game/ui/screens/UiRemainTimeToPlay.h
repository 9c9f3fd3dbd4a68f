#pragma once
// A "mm:ss" countdown label that turns red, pops and ticks in its last five seconds.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiRemainTimeToPlay : public eng::MonoBehaviour {
  ENG_REFLECT(UiRemainTimeToPlay, eng::MonoBehaviour, FIELDS(txtTime, imgTimeRunner), METHODS(ActiveUI, SetLayout));

 public:
  static constexpr float kHurryBelow = 5.0f;

  void ActiveUI(bool isActive);
  void SetLayout(float time);
  float TimeRemain() const { return timeRemain; }

 private:
  eng::Ref<eng::Text> txtTime;
  eng::Ref<eng::Image> imgTimeRunner;
  float timeRemain = 0.0f;
};
