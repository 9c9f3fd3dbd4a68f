#pragma once
// The older ThrowProjectile: the same throw, its flag named isThrow.
#include "game/level_components/throwing/ThrowProjectileBase.h"

class ThrowProjectileOld : public ThrowProjectileBase {
  ENG_REFLECT(ThrowProjectileOld, ThrowProjectileBase, FIELDS(isThrow));

 protected:
  bool& Thrown() override { return isThrow; }

 private:
  bool isThrow = false;
};
