#pragma once
// Knocks parts back into their reference pose, one per collision, from the last to the first:
// currChild[i] takes initChild[i]'s local rotation. Once all are reset, collisions do nothing.
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ResetChildRotation : public eng::MonoBehaviour {
  ENG_REFLECT(ResetChildRotation, eng::MonoBehaviour, FIELDS(initChild, currChild));

 public:
  void Start() override;
  void OnCollisionEnter(eng::Collision& collision) override;

  std::vector<eng::Ref<eng::Transform>> initChild;
  std::vector<eng::Ref<eng::Transform>> currChild;

 private:
  int currChildIndex = 0;
};
