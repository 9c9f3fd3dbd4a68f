#pragma once
// Drag to pan: a screen area whose drags move a transform against the pointer.
#include "engine/math/Vector2.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

class ScrollCamera : public eng::MonoBehaviour, public eng::IPointerDownHandler, public eng::IDragHandler {
  ENG_REFLECT(ScrollCamera, eng::MonoBehaviour, FIELDS(velocity, cam));

 public:
  void OnPointerDown(eng::PointerEventData& eventData) override { prevPos = eventData.position; }
  void OnDrag(eng::PointerEventData& eventData) override;

  float velocity = 0.4f;
  eng::Ref<eng::Transform> cam;

 private:
  eng::Vector2 prevPos;
};
