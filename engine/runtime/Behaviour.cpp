/*
 * Holds a behaviour's own switch and tells the world of real changes, after the new value is
 * stored.
 */
#include "engine/runtime/Behaviour.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/World.h"

namespace eng {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Get().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && awakened_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace eng
