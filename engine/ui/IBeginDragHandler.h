#pragma once
// A UI component that wants OnBeginDrag from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
