#pragma once
// Diagnostic: every frame logs where object a is relative to object rig.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class viewPosOld : public eng::MonoBehaviour {
  ENG_REFLECT(viewPosOld, eng::MonoBehaviour, FIELDS(a, rig));

 public:
  eng::Ref<eng::GameObject> a, rig;

  void Update() override;
};
