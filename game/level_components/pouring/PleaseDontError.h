#pragma once
// A placeholder some levels keep on an object: it only says at start that it is there.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class PleaseDontError : public eng::MonoBehaviour {
  ENG_REFLECT(PleaseDontError, eng::MonoBehaviour);

 public:
  void Start() override;
};
