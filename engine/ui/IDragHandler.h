#pragma once
// A UI component that wants OnDrag from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
