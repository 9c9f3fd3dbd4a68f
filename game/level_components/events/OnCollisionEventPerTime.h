#pragma once
// Kept as its own name for the levels that use it; it behaves exactly as OnCollisionEvent.
#include "game/level_components/events/OnCollisionEvent.h"

class OnCollisionEventPerTime : public OnCollisionEvent {
  ENG_REFLECT(OnCollisionEventPerTime, OnCollisionEvent);
};
