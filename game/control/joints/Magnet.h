#pragma once
// Marks a magnet in a level; it has no behaviour yet.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class Magnet : public eng::MonoBehaviour {
  ENG_REFLECT(Magnet, eng::MonoBehaviour);
};
