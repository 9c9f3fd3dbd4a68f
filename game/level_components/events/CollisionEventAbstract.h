#pragma once
// Base of level components that react to a collision with an object of collisionTag: the
// collision is kept in collisionObject, then InvokeEvent() runs.
#include <string>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class CollisionEventAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(CollisionEventAbstract, eng::MonoBehaviour, FIELDS(collisionTag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  virtual void InvokeEvent() = 0;

  std::string collisionTag = "Untagged";
  eng::Collision collisionObject;
};
