#pragma once
// Cut loose: delayTime seconds after a touch by an object of touchTag, this object's first
// collider goes off and its own fixed joint is removed. Each touch starts its own wait; the
// waits end if the object is deactivated first.
#include <string>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class RemoveJointWhenTouch : public eng::MonoBehaviour {
  ENG_REFLECT(RemoveJointWhenTouch, eng::MonoBehaviour, FIELDS(touchTag, delayTime));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string touchTag = "Untagged";
  float delayTime = 0.0f;

 private:
  eng::Routine IERemove();
};
