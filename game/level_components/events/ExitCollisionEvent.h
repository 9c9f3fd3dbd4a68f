#pragma once
// An object of collisionTag leaving contact runs exitCollisionActions, for the first checkTime
// departures only.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class ExitCollisionEvent : public CollisionEventMethod {
  ENG_REFLECT(ExitCollisionEvent, CollisionEventMethod, FIELDS(collisionTag, checkTime, exitCollisionActions));

 public:
  void OnCollisionExit(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  int checkTime = 1;
  eng::EventList exitCollisionActions;
};
