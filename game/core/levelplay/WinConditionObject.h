#pragma once
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// A collision with an object of the given tag counts one success.
class WinConditionObject : public eng::MonoBehaviour {
  ENG_REFLECT(WinConditionObject, eng::MonoBehaviour, FIELDS(tag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  std::string tag;
};
