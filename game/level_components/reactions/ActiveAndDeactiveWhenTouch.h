#pragma once
// Every touch by an object of collisionTag hides needDeactive, then shows needActive.
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ActiveAndDeactiveWhenTouch : public eng::MonoBehaviour {
  ENG_REFLECT(ActiveAndDeactiveWhenTouch, eng::MonoBehaviour, FIELDS(needActive, needDeactive, collisionTag));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::vector<eng::Ref<eng::GameObject>> needActive;
  std::vector<eng::Ref<eng::GameObject>> needDeactive;
  std::string collisionTag = "Untagged";
};
