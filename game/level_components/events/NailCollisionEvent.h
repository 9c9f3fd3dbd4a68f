#pragma once
// A nail hammered in: each hit of an object of collisionTag (while no stroke is under way)
// drives it down by the hand's speed / 10, clamped to [minForce, maxForce] metres, over
// `interval` seconds, and sounds. The stroke that would pass targetY stops exactly there; when it
// ends, onCollisionActions runs and later hits are ignored.
//
// Each stroke is a tween of its own: a stroke starts only once the last has ended, so they
// never overlap, and a finished timeline cannot take new tweens.
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/level_components/events/CollisionEventMethod.h"

class NailCollisionEvent : public CollisionEventMethod {
  ENG_REFLECT(NailCollisionEvent, CollisionEventMethod,
              FIELDS(collisionTag, handRigid, targetY, minForce, maxForce, interval, onCollisionActions));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::Ref<eng::Rigidbody> handRigid;
  float targetY = 0.0f;
  float minForce = 0.05f;
  float maxForce = 0.3f;
  float interval = 0.2f;
  eng::EventList onCollisionActions;
  float currForce = 0.0f;
  bool isStay = false;

 private:
  void Stroke();
};
