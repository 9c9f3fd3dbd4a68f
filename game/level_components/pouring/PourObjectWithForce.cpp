/*
 * Turns the container's speed at the moment of the pour into a number of bodies and spawns them
 * through the base class.
 */
#include "game/level_components/pouring/PourObjectWithForce.h"

#include <algorithm>

// A started 3 m/s counts in full: speed 7 gives n = 2.33, three loop passes and 4 bodies; standing
// still gives 1.
int PourObjectWithForce::SpawnCount(float speed) {
  float n = std::min(speed / 3.0f, 4.0f);
  int count = 1;
  for (int i = 0; static_cast<float>(i) < n; ++i) ++count;
  return count;
}

void PourObjectWithForce::StartPour() {
  float speed = rb ? rb->velocity().magnitude() : 0.0f;
  int count = SpawnCount(speed);
  SpawnObjectController(0);
  for (int i = 1; i < count; ++i) SpawnObjectController(0.01f);
}

ENG_REGISTER(PourObjectWithForce);
