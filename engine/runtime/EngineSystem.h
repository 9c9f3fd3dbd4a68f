#pragma once
// A module that takes part in the frame (physics, particles, tweens, animators, IK, renderer).
// Systems are created on first use through World::GetSystem<T>() and live until World::Reset().
namespace eng {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}            // step 2: input intake
  virtual void OnFixedStep(float) {}        // step 3, after FixedUpdate: simulate and report
  virtual void OnAfterFixedStep(float) {}   // step 3: reports that follow the physics reports
  virtual void OnAnimate(float) {}          // step 6: tweens, animators, IK (by order)
  virtual void OnRender() {}                // step 8
  virtual void OnFrameEnd() {}              // after destroyed objects are removed
  // Lower runs first within a phase.
  virtual int order() const { return 0; }
};

}  // namespace eng
