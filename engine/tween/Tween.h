#pragma once
// Any tween: a tweener or a sequence. Every handle converts to it, so a field of type Tween can
// hold whatever the game started (DOVirtual::DelayedCall returns one).
#include "engine/tween/TweenFluent.h"

namespace eng {

class Tween : public TweenFluent<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenFluent(id) {}
  Tween(const TweenHandle& other) : TweenFluent(other.id()) {}  // NOLINT: any handle is a Tween
};

}  // namespace eng
