#pragma once
// Lobs fruit: the first after `time` seconds, then one every 2 s, each a pooled copy of `fruit`
// at forceVector's placement, kicked along its right direction by a whole random impulse from
// randomForceMin up to (not including) randomForceMax.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"

class FruitPool : public eng::MonoBehaviour {
  ENG_REFLECT(FruitPool, eng::MonoBehaviour, FIELDS(fruit, forceVector, randomForceMin, randomForceMax, time));

 public:
  static constexpr float kInterval = 2.0f;

  void FixedUpdate() override;

  eng::Ref<eng::GameObject> fruit;
  eng::Ref<eng::Transform> forceVector;
  int randomForceMin = 1;
  int randomForceMax = 2;
  float time = 2.0f;

 private:
  void Launch();
};
