#include "game/util/BoundsUlti.h"

#include "engine/math/Random.h"

eng::Vector3 BoundsUlti::RandomPoint(const eng::Bounds& bounds) {
  eng::Vector3 lo = bounds.min(), hi = bounds.max();
  // Drawn in x, y, z order so a seeded run places points the same way every time.
  float x = eng::Random::Range(lo.x, hi.x);
  float y = eng::Random::Range(lo.y, hi.y);
  float z = eng::Random::Range(lo.z, hi.z);
  return {x, y, z};
}
