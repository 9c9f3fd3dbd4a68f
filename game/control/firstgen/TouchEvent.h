#pragma once
// Something that reacts when a runner component is touched.
namespace eng {
class Component;
class Collision;
}  // namespace eng

class TouchEvent {
 public:
  virtual ~TouchEvent() = default;
  virtual void TouchAction(eng::Component* runner, eng::Collision& collision) = 0;
};
