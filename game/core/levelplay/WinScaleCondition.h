#pragma once
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// Squashed until its scale has x <= y: counts one success, then removes itself.
class WinScaleCondition : public eng::MonoBehaviour {
  ENG_REFLECT(WinScaleCondition, eng::MonoBehaviour);

 public:
  void Update() override;
  bool checkWin = false;
};
