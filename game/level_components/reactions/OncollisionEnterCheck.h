#pragma once
// A level designer's probe: writes the tag of everything that hits this object to the log.
#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class OncollisionEnterCheck : public eng::MonoBehaviour {
  ENG_REFLECT(OncollisionEnterCheck, eng::MonoBehaviour);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
