#pragma once
// A UI component that wants OnPointerDown from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace eng
