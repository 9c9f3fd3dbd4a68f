#pragma once
// Base of the shrink reactions: Shrink() moves currentTargetPos (the arm's target) to where
// newTargetPos is. On its own it reacts to nothing.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ShrinkWhenTouchAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(ShrinkWhenTouchAbstract, eng::MonoBehaviour, FIELDS(currentTargetPos, newTargetPos));

 public:
  eng::Ref<eng::Transform> currentTargetPos;
  eng::Ref<eng::Transform> newTargetPos;

 protected:
  void Shrink();
};
