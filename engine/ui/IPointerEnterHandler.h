#pragma once
// A UI component that wants OnPointerEnter from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace eng
