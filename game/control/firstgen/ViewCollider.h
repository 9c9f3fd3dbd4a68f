#pragma once
// Diagnostic: logs every object that collides with its own.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ViewCollider : public eng::MonoBehaviour {
  ENG_REFLECT(ViewCollider, eng::MonoBehaviour);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
