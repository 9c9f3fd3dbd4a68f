#pragma once
// A strong enough blow by anything sends kinematicRb off with the striker's velocity times
// bonusForce, and the level is lost.
#include "engine/physics/Collision.h"
#include "game/level_components/reactions/FlyWhenHitBase.h"

class FlyWhenHitLose : public FlyWhenHitBase {
  ENG_REFLECT(FlyWhenHitLose, FlyWhenHitBase);

 public:
  void OnCollisionEnter(eng::Collision& collision) override;
};
