/*
 * Each drag event moves by the step since the last one: 10 units right at velocity 0.4 shifts the
 * transform 4 left.
 */
#include "game/ui/house/ScrollCamera.h"

void ScrollCamera::OnDrag(eng::PointerEventData& eventData) {
  const eng::Vector2 moved = eventData.position - prevPos;
  prevPos = eventData.position;
  eng::Transform* t = cam.Get();
  if (!t) return;
  eng::Vector3 p = t->localPosition();
  p.x -= moved.x * velocity;
  p.y -= moved.y * velocity;
  t->SetLocalPosition(p);
}

ENG_REGISTER(ScrollCamera);
