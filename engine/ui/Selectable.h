#pragma once
// Base of the pointer-driven widgets: interactable switch, state (normal, highlighted,
// pressed, disabled) from pointer enter/exit/down/up, and a colour tint of the target graphic
// for the state. A canvas group above that is not interactable switches it off too.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {

class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  ENG_NESTED_ENUM(Transition, None, ColorTint);

 private:
  ENG_REFLECT(Selectable, eng::MonoBehaviour, FIELDS(interactable_, transition_, colors_, targetGraphic_),
              METHODS(SetInteractable));

 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Switched on, on an active object, and not switched off by a canvas group.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }
  // The graphic tinted by the state; the first graphic on the object when not set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void ApplyTint(bool instant);

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  Color tintFrom_ = Color::white();
  Color tintTo_ = Color::white();
  float tintTime_ = 0.0f;
};

}  // namespace eng
