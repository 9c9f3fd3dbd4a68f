#pragma once
// On a ragdoll character: once armed, a hit by an object with the trigger tag makes it go limp
// and flings its body part along forceDir's forward.
#include <string>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

namespace eng {
class Rigidbody;
}
namespace plat {
class RagdollController;
}

class EnableRagdoll : public eng::MonoBehaviour {
  ENG_REFLECT(EnableRagdoll, eng::MonoBehaviour,
              FIELDS(ragdoll, triggerTag, bodyTarget, forceDir, forcePower, isInteractable, isDone),
              METHODS(IsInteractable));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
  void IsInteractable() { isInteractable = true; }
  bool Armed() const { return isInteractable; }

 private:
  void Switch();
  eng::Routine Fling();

  eng::Ref<plat::RagdollController> ragdoll;
  std::string triggerTag = "Hand";
  eng::Ref<eng::Rigidbody> bodyTarget;
  eng::Ref<eng::Transform> forceDir;
  float forcePower = 10.0f;
  bool isInteractable = false;
  bool isDone = false;
};
