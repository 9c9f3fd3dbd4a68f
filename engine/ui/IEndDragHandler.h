#pragma once
// A UI component that wants OnEndDrag from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
