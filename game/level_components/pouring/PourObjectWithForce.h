#pragma once
// A re-arming container that pours more the harder it is shaken: one body, plus one more per
// 3 m/s of the container's speed, at most four more.
#include "engine/physics/Rigidbody.h"
#include "game/level_components/pouring/PourNeedReloadObject.h"

class PourObjectWithForce : public PourNeedReloadObject {
  ENG_REFLECT(PourObjectWithForce, PourNeedReloadObject, FIELDS(rb));

 public:
  // Bodies one pour gives at the container's speed.
  static int SpawnCount(float speed);

  eng::Ref<eng::Rigidbody> rb;  // the container's body

 protected:
  void StartPour() override;
};
