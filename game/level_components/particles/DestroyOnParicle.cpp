/*
 * Subtracts 1 per report, so a timeToDestroy of 2.5 goes 1.5, 0.5, -0.5 and the third report ends
 * it.
 */
#include "game/level_components/particles/DestroyOnParicle.h"

#include "game/level_components/events/LevelOutcome.h"

void DestroyOnParicle::InvokeEvent() {
  timeToDestroy -= 1.0f;
  if (timeToDestroy > 0.0f) return;
  gameObject()->SetActive(false);
  CountSuccess(*gameObject(), "PARTICLES");
}

ENG_REGISTER(DestroyOnParicle);
