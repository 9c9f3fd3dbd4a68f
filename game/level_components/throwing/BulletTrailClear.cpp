#include "game/level_components/throwing/BulletTrailClear.h"

#include "engine/runtime/GameObject.h"

void BulletTrailClear::Awake() { trail = gameObject()->GetComponent<eng::TrailRenderer>(); }

void BulletTrailClear::OnDisable() {
  if (eng::TrailRenderer* t = trail.Get()) t->Clear();
}

ENG_REGISTER(BulletTrailClear);
