#pragma once
// Breaks into its fracture pieces at the first collision of any kind (later ones change nothing).
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class Destructible : public eng::MonoBehaviour {
  ENG_REFLECT(Destructible, eng::MonoBehaviour, FIELDS(fractures));

 public:
  void OnCollisionEnter(eng::Collision& collision) override;

  std::vector<eng::Ref<eng::GameObject>> fractures;
};
