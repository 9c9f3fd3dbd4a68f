#include "game/level_components/throwing/BulletTrailClear.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"

// A trail keeps a point a frame at most, for `time` seconds: room for that at 120 frames a
// second is made once, so shots after the first few never grow it.
void BulletTrailClear::Awake() {
  trail = gameObject()->GetComponent<eng::TrailRenderer>();
  constexpr float kFramesPerSecond = 120.0f;
  constexpr int kMostPoints = 1024;
  if (eng::TrailRenderer* t = trail.Get())
    t->Reserve(std::min(kMostPoints, static_cast<int>(std::ceil(std::max(t->time(), 0.0f) * kFramesPerSecond)) + 2));
}

void BulletTrailClear::OnDisable() {
  if (eng::TrailRenderer* t = trail.Get()) t->Clear();
}

ENG_REGISTER(BulletTrailClear);
