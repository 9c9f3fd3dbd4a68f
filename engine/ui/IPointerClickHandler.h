#pragma once
// A UI component that wants OnPointerClick from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace eng
