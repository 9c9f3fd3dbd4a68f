#include "game/level_components/throwing/Gun_Ctr.h"

#include "engine/runtime/Time.h"

void Gun_Ctr::Start() {
  ready_ = MakeBullet(nullptr);
  currentTime = shootTime * 0.5f;
}

void Gun_Ctr::FixedUpdate() {
  // Start runs before the first Update, after this frame's physics steps.
  if (!ready_) return;
  if (currentTime > 0.0f) {
    currentTime -= eng::Time::fixedDeltaTime();
    return;
  }
  currentTime = shootTime;
  Fire(false);
}

ENG_REGISTER(Gun_Ctr);
