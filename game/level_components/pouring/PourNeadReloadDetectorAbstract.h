#pragma once
// A held container that pours once when tilted past pourAngle, then must come back within
// reloadAngle of upright before it pours again. It starts unarmed: it has to be near upright
// once before the first pour.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/runtime/Transform.h"
#include "engine/serialize/Reflect.h"

class PourNeadReloadDetectorAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(PourNeadReloadDetectorAbstract, eng::MonoBehaviour,
              FIELDS(pourAngle, reloadAngle, pourPoint, timePourDelay, reloadCheck));

 public:
  void Start() override;
  bool IsArmed() const { return reloadCheck; }

  int pourAngle = 45;
  int reloadAngle = 30;
  eng::Ref<eng::Transform> pourPoint;  // the container's mouth
  float timePourDelay = 1;

 protected:
  virtual void StartPour() = 0;

 private:
  eng::Routine PourLoop();

  bool reloadCheck = false;
};
