#pragma once
// Development placeholder kept so scenes that carry it still load; it does nothing.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class TestCompression : public eng::MonoBehaviour {
 public:
  ENG_REFLECT(TestCompression, eng::MonoBehaviour);
};
