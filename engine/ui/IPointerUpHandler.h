#pragma once
// A UI component that wants OnPointerUp from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace eng
