#pragma once
// The older name of InstancetiateProjectile; it behaves the same.
#include "game/level_components/throwing/InstancetiateProjectile.h"

class InstancetiateProjectileOld : public InstancetiateProjectile {
  ENG_REFLECT(InstancetiateProjectileOld, InstancetiateProjectile);
};
