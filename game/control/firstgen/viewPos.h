#pragma once
// Diagnostic: on every press logs how far the elbow bone has turned in world space since start,
// as three whole degrees (x y z).
#include "engine/math/Quaternion.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class viewPos : public eng::MonoBehaviour {
  ENG_REFLECT(viewPos, eng::MonoBehaviour, FIELDS(rigB, rigC));

 public:
  eng::Ref<eng::Transform> rigB, rigC;
  eng::Quaternion initB, initC;  // world rotations at start

  void Start() override;
  void Update() override;
};
