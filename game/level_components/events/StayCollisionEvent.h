#pragma once
// Runs stayCollisionActions once an object of collisionTag has been in contact for stayTime
// seconds, and from then on at every contact-stay report. The first tagged contact arms it; a
// tagged object leaving restarts the full time (it stays armed). While armed, the stay reports
// of any object count down.
#include <string>

#include "game/level_components/events/CollisionEventMethod.h"

class StayCollisionEvent : public CollisionEventMethod {
  ENG_REFLECT(StayCollisionEvent, CollisionEventMethod,
              FIELDS(collisionTag, stayTime, stayCollisionActions, currentTime, checkCollision));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  void OnCollisionStay(eng::Collision& collision) override;
  void OnCollisionExit(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  float stayTime = 1.0f;
  eng::EventList stayCollisionActions;
  float currentTime = 0.0f;
  bool checkCollision = false;
};
