#pragma once
// A reloading station: an empty holder (no children) of colliderTag entering gets a new
// projectile from projectilePrefab; the reload that uses the last of reloadCount loses the level.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "engine/serialize/Template.h"

class ReloadProjectileTrigger : public eng::MonoBehaviour {
  ENG_REFLECT(ReloadProjectileTrigger, eng::MonoBehaviour, FIELDS(colliderTag, projectilePrefab, reloadCount));

 public:
  void OnTriggerEnter(eng::Collider& other) override;

  std::string colliderTag = "Untagged";
  eng::Template projectilePrefab;
  int reloadCount = 1;
};
