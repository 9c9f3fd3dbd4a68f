#pragma once
// The older timed gun: a routine that waits shootTime, fires with the pistol sound after a full
// bullet reset, and repeats; its bullet waits under initplace.
#include "engine/runtime/Coroutine.h"
#include "game/level_components/throwing/TimedGun.h"

class Gun_CtrOld : public TimedGun {
  ENG_REFLECT(Gun_CtrOld, TimedGun, FIELDS(initplace));

 public:
  void Start() override;

  eng::Ref<eng::Transform> initplace;

 private:
  eng::Routine ShootRoutine();
};
