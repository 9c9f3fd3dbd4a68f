#pragma once
// A tap on one of the object's colliders: the body gets a kick (a change of velocity, so light
// and heavy things fly alike) and the tap's event list runs. After maxTaps taps it stops
// answering (0: never stops).
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/EventList.h"
#include "engine/serialize/Reflect.h"

class TapImpulse : public eng::MonoBehaviour {
  ENG_REFLECT(TapImpulse, eng::MonoBehaviour, FIELDS(body, kick, spin, maxTaps, onTap), METHODS(Tap));

 public:
  void Awake() override;
  void OnMouseDown() override { Tap(); }
  void Tap();
  int Taps() const { return taps; }

  // The body kicked; the one on this object when left unset (none: only the event list runs).
  eng::Ref<eng::Rigidbody> body;
  eng::Vector3 kick;  // m/s added to the body's velocity, world axes
  eng::Vector3 spin;  // rad/s added to its angular velocity
  int maxTaps = 0;
  eng::EventList onTap;

 private:
  int taps = 0;
};
