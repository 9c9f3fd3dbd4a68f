#pragma once
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

// A collision with an object of the given tag loses the level.
class LoseConditionObject : public eng::MonoBehaviour {
  ENG_REFLECT(LoseConditionObject, eng::MonoBehaviour, FIELDS(tag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  std::string tag;
};
