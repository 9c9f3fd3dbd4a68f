#pragma once
// Frame time. Inside fixed-step callbacks deltaTime() is the fixed step.
#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime() { return s_.inFixed ? s_.fixedDelta : s_.delta; }
  static float unscaledDeltaTime() { return s_.unscaledDelta; }
  static float smoothDeltaTime() { return s_.delta; }
  static float time() { return static_cast<float>(s_.inFixed ? s_.fixedTime : s_.time); }
  static double timeAsDouble() { return s_.inFixed ? s_.fixedTime : s_.time; }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static double unscaledTimeAsDouble() { return s_.unscaledTime; }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static float fixedDeltaTime() { return s_.fixedDelta; }
  static float fixedUnscaledDeltaTime() { return s_.fixedDelta; }
  static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale);
  static float maximumDeltaTime() { return s_.maxDelta; }
  // Wall time the fixed steps of one frame may take before the frame stops stepping; 0 (the
  // default) is no budget, so runs with fixed frame lengths stay identical on any machine.
  // Real-time loops (a window) set one so slow steps cannot snowball.
  static double fixedStepsBudget() { return s_.fixedStepsBudget; }
  static void SetFixedStepsBudget(double seconds);
  static int64_t frameCount() { return s_.frame; }
  static float realtimeSinceStartup() { return static_cast<float>(s_.unscaledTime); }
  static bool inFixedTimeStep() { return s_.inFixed; }

 private:
  friend class World;
  struct State {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float fixedDelta = 0.02f;
    float timeScale = 1.0f;
    float maxDelta = 0.3333333f;
    double fixedStepsBudget = 0.0;
    int64_t frame = 0;
    bool inFixed = false;
  };
  static State s_;
};

}  // namespace eng
