#pragma once
// A timed launcher: every spawnTime seconds (counted from the last launch) it spawns a random
// one of its templates and sets it flying along forcePoint's right direction at baseForce plus
// a random bonus up to maxForceBonus metres per second.
#include "game/level_components/pools/PoolVariantPrefab.h"

class AddForcePool : public PoolVariantPrefab {
  ENG_REFLECT(AddForcePool, PoolVariantPrefab, FIELDS(forcePoint, baseForce, maxForceBonus, spawnTime),
              METHODS(SpawnAndAddForce));

 public:
  void Update() override;
  void SpawnAndAddForce();

  eng::Ref<eng::Transform> forcePoint;
  float baseForce = 5.0f;
  float maxForceBonus = 0.0f;
  float spawnTime = 3.0f;

 private:
  float currentTime = 0.0f;
};
