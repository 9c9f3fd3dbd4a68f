#pragma once
// Applies queued input at the start of every frame (frame step 2).
#include "engine/runtime/EngineSystem.h"

namespace eng {

class InputSystem : public EngineSystem {
 public:
  ~InputSystem() override;
  void OnFrameStart() override;
  int order() const override { return -1000; }
};

}  // namespace eng
