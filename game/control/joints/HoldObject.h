#pragma once
// Marks an object levels may one day hold; it has no behaviour yet.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class HoldObject : public eng::MonoBehaviour {
  ENG_REFLECT(HoldObject, eng::MonoBehaviour);
};
