#pragma once
// Every touch by an object of `tag` stretches scaleObject up (scale y +0.05, world y +0.08).
#include <string>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ScaleOnCollider : public eng::MonoBehaviour {
  ENG_REFLECT(ScaleOnCollider, eng::MonoBehaviour, FIELDS(tag, scaleObject));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::string tag = "Untagged";
  eng::Ref<eng::Transform> scaleObject;
};
