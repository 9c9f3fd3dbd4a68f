/*
 * Start() takes the rest distance and derives both thresholds from it; FixedUpdate() fires at the
 * upper one and re-arms at the lower.
 */
#include "game/level_components/pouring/MilkStream.h"

#include "engine/math/Vector3.h"

float MilkStream::Distance() const {
  if (!transfA || !transfB) return 0.0f;
  return eng::Vector3::Distance(transfA->position(), transfB->position());
}

void MilkStream::Start() {
  float rest = Distance();
  rangeReloadMilk = rest;
  rangeStreamMilk = 1.5f * rest;
}

void MilkStream::FixedUpdate() {
  if (!transfA || !transfB) return;
  float d = Distance();
  // A rest distance of 2 squirts at 3 and re-arms at 2; in between nothing changes, so wavering
  // around 3 cannot squirt repeatedly.
  if (d >= rangeStreamMilk) {
    if (!milkAvailable) return;
    milkAvailable = false;
    if (EffectInTime* effect = milkStream.Get()) effect->StartEffect();
  } else if (d <= rangeReloadMilk) {
    milkAvailable = true;
  }
}

ENG_REGISTER(MilkStream);
