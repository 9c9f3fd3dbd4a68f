#pragma once
// A UI component that wants OnPointerExit from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace eng
