#pragma once
// Every touch by an object of collisionTag stretches scaleObject up from its foot (scale y
// +0.05, local y +0.025).
#include <string>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ScaleCollision : public eng::MonoBehaviour {
  ENG_REFLECT(ScaleCollision, eng::MonoBehaviour, FIELDS(collisionTag, scaleObject));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string collisionTag = "Untagged";
  eng::Ref<eng::Transform> scaleObject;
};
