#pragma once
// One group of loose pieces of a breakable row: a centre and the bodies that fall when it clears.
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

struct DetachObject {
  ENG_REFLECT(DetachObject, void, FIELDS(centerPos, fractures));

  eng::Ref<eng::Transform> centerPos;
  std::vector<eng::Ref<eng::Rigidbody>> fractures;
};
