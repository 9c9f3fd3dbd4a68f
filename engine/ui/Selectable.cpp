/*
 * Pointer callbacks only set two flags, pressed and inside; each frame Update works out the state
 * from them and the interactable checks, then moves the target graphic's tint towards that state's
 * colour. No state is stored, so a canvas group switched off above shows on the next Update
 * without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // A press held while switching off is forgotten; otherwise switching back on would show Pressed
  // without a new press.
  if (!on) pointerDown_ = false;
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectOn(this).interactable;
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.Get()) return g;
  return GetComponent<Graphic>();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A press dragged off the widget shows Normal, and Pressed again if the pointer returns while
  // still held.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  // Both flags are dropped here, so re-enabling starts without an old press or hover.
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint(Color::white());
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::ApplyTint(bool instant) {
  Graphic* g = targetGraphic();
  if (!g || transition_ != Transition::ColorTint) return;
  Color want;
  switch (currentSelectionState()) {
    case SelectionState::Normal: want = colors_.normalColor; break;
    case SelectionState::Highlighted: want = colors_.highlightedColor; break;
    case SelectionState::Pressed: want = colors_.pressedColor; break;
    case SelectionState::Disabled: want = colors_.disabledColor; break;
  }
  want = want * colors_.colorMultiplier;
  if (want != tintTo_) {
    // A new target starts from the tint now on screen, so a fade interrupted halfway carries on
    // without a jump.
    tintFrom_ = g->tint();
    tintTo_ = want;
    tintTime_ = 0.0f;
  }
  // Fades in unscaled time, so a paused game still shows presses.
  tintTime_ += instant ? 1e9f : Time::unscaledDeltaTime();
  float t = colors_.fadeDuration > 0.0f ? tintTime_ / colors_.fadeDuration : 1.0f;
  g->SetTint(Color::Lerp(tintFrom_, tintTo_, t));
}

}  // namespace eng

ENG_REGISTER(eng::Selectable);
ENG_REGISTER(eng::ColorBlock);
