#pragma once
// A projectile thrown by a fast sideways flick (see ThrowProjectileBase); mouseDown is true once thrown.
#include "game/level_components/throwing/ThrowProjectileBase.h"

class ThrowProjectile : public ThrowProjectileBase {
  ENG_REFLECT(ThrowProjectile, ThrowProjectileBase, FIELDS(mouseDown));

 protected:
  bool& Thrown() override { return mouseDown; }

 private:
  bool mouseDown = false;
};
