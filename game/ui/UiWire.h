#pragma once
// Binds a screen's button to one of its operations; the call is dropped once the screen is gone.
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

namespace UiWire {
template <typename T>
void OnClick(T* owner, const eng::Ref<eng::Button>& button, void (T::*action)()) {
  eng::Button* b = button.Get();
  if (!b) return;
  b->onClick.AddListener([self = eng::Ref<T>(owner), action] {
    if (self) (self.Get()->*action)();
  });
}
}  // namespace UiWire
