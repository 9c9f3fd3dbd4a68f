#pragma once
// Drags an IK target straight from the pointer delta while held (no frame-time factor) and
// puts it back on the wrist marker at start and on release.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class ArmIK : public eng::MonoBehaviour {
  ENG_REFLECT(ArmIK, eng::MonoBehaviour, FIELDS(targetTrans, wristPos, force));

 public:
  eng::Ref<eng::Transform> targetTrans, wristPos;
  float force = 0.0f;

  void Start() override;
  void Update() override;

 private:
  bool Wired();
  bool warned_ = false;
};
