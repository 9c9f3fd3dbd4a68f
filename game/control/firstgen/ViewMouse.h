#pragma once
// Diagnostic: every frame logs the z component of the rig bones' local rotations (the bend axis
// of an arm that moves in the screen plane).
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ViewMouse : public eng::MonoBehaviour {
  ENG_REFLECT(ViewMouse, eng::MonoBehaviour, FIELDS(rigA, rigB, rigC));

 public:
  eng::Ref<eng::Transform> rigA, rigB, rigC;

  void Update() override;
};
