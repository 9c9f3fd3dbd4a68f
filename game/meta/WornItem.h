#pragma once
// One worn model (a hat, a mask): a pooled copy of the item's template under an anchor, put
// back in the pool when it is changed or taken off.
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/serialize/Template.h"

class WornItem {
 public:
  // Takes off what is worn, then wears a copy of `model` under `anchor` (nothing for an empty
  // template or a missing anchor). Returns the copy.
  eng::GameObject* Wear(const eng::Template& model, eng::Transform* anchor);
  void TakeOff();
  eng::GameObject* current() const { return current_.Get(); }

 private:
  eng::Ref<eng::GameObject> current_;
};
