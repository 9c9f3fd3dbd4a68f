#pragma once
// One effector of the full-body solver: where a body part should go (target), how far it goes
// there (positionWeight, 0 stays, 1 reaches) and how far it turns to the target's rotation
// (rotationWeight). `pull` is for the hands and feet only: how much of what a goal lies out of
// the limb's reach drags the body after it (0 by default: the body stays where it is).
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

namespace plat {

struct IKEffector {
  ENG_REFLECT(IKEffector, void, FIELDS(target, positionWeight, rotationWeight, pull));

 public:
  eng::Ref<eng::Transform> target;
  float positionWeight = 1.0f;
  float rotationWeight = 0.0f;
  float pull = 0.0f;
};

}  // namespace plat
