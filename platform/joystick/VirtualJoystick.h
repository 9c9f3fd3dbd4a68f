#pragma once
// An on-screen stick on a UI rectangle (give it a raycast-target image so it takes the pointer):
// pressing or dragging inside it moves the knob there, and the axes read the knob's offset from
// the centre over the rectangle's half size, inside the unit circle, so each is in -1..1.
// Releasing centres the stick (both axes 0).
#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {
class RectTransform;
}

namespace plat {

class VirtualJoystick : public eng::MonoBehaviour,
                        public eng::IPointerDownHandler,
                        public eng::IDragHandler,
                        public eng::IPointerUpHandler {
  ENG_REFLECT(VirtualJoystick, eng::MonoBehaviour, FIELDS(knob));

 public:
  float Horizontal() const { return axes_.x; }
  float Vertical() const { return axes_.y; }

  void OnPointerDown(eng::PointerEventData& eventData) override;
  void OnDrag(eng::PointerEventData& eventData) override;
  void OnPointerUp(eng::PointerEventData& eventData) override;
  void OnDisable() override;

  // Sets the stick as if held at this deflection (clamped to the unit circle).
  void SetAxes(eng::Vector2 axes);

  eng::Ref<eng::RectTransform> knob;  // optional: drawn at the deflection

 private:
  void TrackPointer(const eng::PointerEventData& eventData);

  eng::Vector2 axes_;
};

}  // namespace plat
