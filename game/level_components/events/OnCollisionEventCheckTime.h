#pragma once
// As OnCollisionEvent without the sound, but for the first checkTime tagged collisions only.
// The count is never refilled: reloading the level is the reset.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class OnCollisionEventCheckTime : public CollisionEventMethod {
  ENG_REFLECT(OnCollisionEventCheckTime, CollisionEventMethod, FIELDS(collisionTag, checkTime, onCollisionActions));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  int checkTime = 1;
  eng::EventList onCollisionActions;
};
