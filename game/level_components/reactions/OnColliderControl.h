#pragma once
// Starts, when first enabled, the sequence of every asset of onColliderAction, all at once and
// each on this component (they stop when its object is deactivated).
#include <memory>
#include <vector>

#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/level_components/reactions/OnColliderSequence.h"

class OnColliderControl : public eng::MonoBehaviour {
  ENG_REFLECT(OnColliderControl, eng::MonoBehaviour, FIELDS(onColliderAction));

 public:
  void OnEnable() override;

  std::vector<std::shared_ptr<OnColliderSequence>> onColliderAction;

 private:
  bool started_ = false;
};
