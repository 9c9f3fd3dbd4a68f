#pragma once
// A pressable widget: onClick runs when a press that began on the button is released over it,
// while the button is interactable.
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  ENG_REFLECT(Button, eng::Selectable, FIELDS(onClick), METHODS(Press));

 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Presses the button from code (as a click would, when interactable).
  void Press();
};

}  // namespace eng
