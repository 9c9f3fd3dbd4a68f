/*
 * Passes re-target requests to the tween system by id; when there is no system, they do nothing.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/TweenSystem.h"

namespace eng {

void Tweener::Change(TweenValueKind given, const TweenValue* start, const TweenValue* end, float duration,
                     bool snap) const {
  if (TweenSystem* system = TweenSystem::Find()) system->ChangeValues(id_, given, start, end, duration, snap);
}

}  // namespace eng
