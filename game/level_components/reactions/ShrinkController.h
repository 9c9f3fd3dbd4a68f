#pragma once
// BeShrink() (for event lists) pulls the arm's target to where shrinkTrans was when this
// component was first enabled; an arm behaviour, if given, makes its hinges follow at once.
#include "engine/math/Vector3.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/control/arm/NewArmBehaviour.h"

class ShrinkController : public eng::MonoBehaviour {
  ENG_REFLECT(ShrinkController, eng::MonoBehaviour, FIELDS(currentTargetTrans, shrinkTrans, armCtroller),
              METHODS(BeShrink));

 public:
  void OnEnable() override;
  void BeShrink();

  eng::Ref<eng::Transform> currentTargetTrans;
  eng::Ref<eng::Transform> shrinkTrans;
  eng::Ref<NewArmBehaviour> armCtroller;
  eng::Vector3 shrinkPos;

 private:
  bool placed_ = false;
};
