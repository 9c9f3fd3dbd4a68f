#pragma once
// Breaks into its fracture pieces when a collider of colliderTag enters its trigger, then plays
// destructionSound.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class DestructibleTriggerObject : public eng::MonoBehaviour {
  ENG_REFLECT(DestructibleTriggerObject, eng::MonoBehaviour, FIELDS(fractures, colliderTag, destructionSound));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::vector<eng::Ref<eng::GameObject>> fractures;
  std::string colliderTag = "Untagged";
  IngameCollisionSound destructionSound = IngameCollisionSound::None;
};
