#pragma once
// A match rubbed on the box: while an object of collisionTag stays in contact, the hand's speed
// is sampled at most every 0.1 s. A sample faster than forceToSpark sparks (effect and sound);
// every sample spends its speed from the forceToInvokeEvent budget, and once that is used up
// each sample runs onCollisionActions and plays the sound (the budget is never refilled).
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/level_components/events/CollisionEventMethod.h"

class MatchesBoxCollisionEvent : public CollisionEventMethod {
  ENG_REFLECT(MatchesBoxCollisionEvent, CollisionEventMethod,
              FIELDS(collisionTag, handRigid, forceToInvokeEvent, forceToSpark, sparkFX, onCollisionActions));

 public:
  // Deactivation ends the pacing wait; sampling starts afresh when the box is back.
  void OnEnable() override { isDelay = false; }
  void OnCollisionStay(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::Ref<eng::Rigidbody> handRigid;
  float forceToInvokeEvent = 10.0f;
  float forceToSpark = 1.0f;
  eng::Ref<eng::ParticleSystem> sparkFX;
  eng::EventList onCollisionActions;
  bool isDelay = false;
  float force = 0.0f;

 private:
  eng::Routine IEPace();
};
