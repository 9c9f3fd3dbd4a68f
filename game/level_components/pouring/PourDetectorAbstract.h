#pragma once
// A held container that pours again and again while it is tilted past pourThreshold: one pour,
// then timePourDelay seconds and a frame before it looks again.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class PourDetectorAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(PourDetectorAbstract, eng::MonoBehaviour, FIELDS(pourThreshold, pourPoint, timePourDelay));

 public:
  void Start() override;

  int pourThreshold = 45;
  eng::Ref<eng::Transform> pourPoint;  // the container's mouth
  float timePourDelay = 1;

 protected:
  virtual void StartPour() = 0;

 private:
  eng::Routine PourLoop();
};
