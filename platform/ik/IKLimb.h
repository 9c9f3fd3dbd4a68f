#pragma once
// The three bones of one arm or leg of the full-body solver (upper arm, forearm, hand; thigh,
// shin, foot), each under the one before. `bendGoal` is optional: the elbow or knee leans
// towards it; without one it keeps the side it bends to in the rest pose.
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace plat {

struct IKLimb {
  ENG_REFLECT(IKLimb, void, FIELDS(upper, mid, tip, bendGoal));

 public:
  eng::Ref<eng::Transform> upper;
  eng::Ref<eng::Transform> mid;
  eng::Ref<eng::Transform> tip;
  eng::Ref<eng::Transform> bendGoal;
};

}  // namespace plat
