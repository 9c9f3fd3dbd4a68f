#pragma once
// A headless world per test: fresh engine state, fixed 1/60 s frames, captured log.
#include <gtest/gtest.h>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"
#include "tests/support/LogCapture.h"

namespace eng::test {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  void Step(int frames = 1, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) World::Get().Frame(dt);
  }
  // Steps until the predicate holds or the frame budget runs out; returns whether it held.
  template <typename Pred>
  bool StepUntil(Pred&& pred, int maxFrames = 600, float dt = kFrame) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      World::Get().Frame(dt);
    }
    return pred();
  }

  LogCapture log;
};

}  // namespace eng::test
