#pragma once
// A headless world for tween tests: fresh engine, 1/60 s frames, objects to move.
#include <string>
#include <vector>

#include "engine/runtime/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

namespace eng::test {

class TweenTest : public EngineFixture {
 protected:
  Transform* MakeTransform(const char* name = "Tweened", Vector3 position = Vector3::zero()) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetLocalPosition(position);
    return t;
  }
  // Events as "name@frame", for checking order and timing at once.
  void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }
  TweenCallback Marker(std::string what) {
    return [this, what] { Mark(what); };
  }

  std::vector<std::string> events;
};

}  // namespace eng::test
