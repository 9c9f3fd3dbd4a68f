#pragma once
// Every collision with an object of collisionTag runs onCollisionActions, then, if isPlaySound,
// the sound. The object hit becomes collisionObject first, so the list can act on it.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class OnCollisionEvent : public CollisionEventMethod {
  ENG_REFLECT(OnCollisionEvent, CollisionEventMethod, FIELDS(collisionTag, onCollisionActions));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::EventList onCollisionActions;
};
