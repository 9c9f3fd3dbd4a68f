#pragma once
// Runs onCollisionActions once, at the first collision with an object of collisionTag that finds
// the spring of hinge hjCheck aimed below targetPositionToInvokeEvent degrees (a lever pulled
// far enough); until then every tagged contact tests again.
#include <string>

#include "engine/physics/HingeJoint.h"
#include "game/level_components/events/CollisionEventMethod.h"

class OnCollisionEventCheckTargetPosition : public CollisionEventMethod {
  ENG_REFLECT(OnCollisionEventCheckTargetPosition, CollisionEventMethod,
              FIELDS(collisionTag, hjCheck, targetPositionToInvokeEvent, invokeCheck, onCollisionActions));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::Ref<eng::HingeJoint> hjCheck;
  float targetPositionToInvokeEvent = 0.0f;
  bool invokeCheck = false;
  eng::EventList onCollisionActions;
};
