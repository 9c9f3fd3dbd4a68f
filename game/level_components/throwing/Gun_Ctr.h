#pragma once
// A gun on the physics clock: the first shot half a period after start, then one every shootTime.
#include "game/level_components/throwing/TimedGun.h"

class Gun_Ctr : public TimedGun {
  ENG_REFLECT(Gun_Ctr, TimedGun, FIELDS(gunTargetPoint));

 public:
  void Start() override;
  void FixedUpdate() override;

  eng::Ref<eng::Transform> gunTargetPoint;  // kept for level files; the gun fires along its muzzle

 private:
  bool ready_ = false;
};
