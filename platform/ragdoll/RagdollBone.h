#pragma once
// One bone of a ragdoll: its box (in the bone's own space), its mass, and the bone it hangs
// from (an index into the controller's list, -1 for the root bone) with how far it may swing.
#include "engine/math/Vector3.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace plat {

struct RagdollBone {
  ENG_REFLECT(RagdollBone, void, FIELDS(bone, parent, center, size, mass, swingLimit));

 public:
  eng::Ref<eng::Transform> bone;
  int parent = -1;
  eng::Vector3 center;
  eng::Vector3 size = {0.2f, 0.2f, 0.2f};
  float mass = 1.0f;
  float swingLimit = 45.0f;  // degrees, every way
};

}  // namespace plat
