#pragma once
// A UI component that wants OnInitializePotentialDrag from the event system.
#include "engine/ui/PointerEventData.h"

namespace eng {

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace eng
