#pragma once
// Vibrates when the object is hit by an object with the given tag, then stays quiet for a
// moment so one bump does not buzz on every contact of a bouncing body.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class VibrationOnCollision : public eng::MonoBehaviour {
  ENG_REFLECT(VibrationOnCollision, eng::MonoBehaviour, FIELDS(tag, collisionDelayTime));

 public:
  // A contact may vibrate again once the object is back: deactivation ends the quiet-time wait.
  void OnEnable() override { collisionable = true; }
  void OnCollisionEnter(eng::Collision& collision) override;
  // The contact itself, by the other side's object (what OnCollisionEnter passes on).
  void OnContact(const eng::GameObject* other);

  bool collisionable = true;

 private:
  eng::Routine IEDelayCollision();

  std::string tag;
  float collisionDelayTime = 0.2f;
};
