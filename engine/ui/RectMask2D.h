#pragma once
// Clips everything under its object to its rectangle, for drawing and for pointer hits
// (scroll views, paging views). Works on screen-space and world-space canvases alike, as long
// as the mask is not rotated against its canvas.
#include "engine/runtime/Behaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {

class RectMask2D : public Behaviour {
  ENG_REFLECT(RectMask2D, eng::Behaviour);

 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace eng
