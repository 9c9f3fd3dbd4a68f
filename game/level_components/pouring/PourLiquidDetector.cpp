/*
 * Compares the container's tilt with the threshold every frame and acts only on a change, with
 * isPouring remembering which side it was on.
 */
#include "game/level_components/pouring/PourLiquidDetector.h"

#include "game/level_components/events/EventSound.h"
#include "game/level_components/pouring/PourSound.h"
#include "game/level_components/pouring/PourTilt.h"

void PourLiquidDetector::Update() {
  eng::ParticleSystem* ps = particleSt.Get();
  bool pouring = pour_tilt::IsPouring(pourThreshold, pour_tilt::Of(*transform()));
  // Without an active particle object the flag stays false, so the start is tried again next
  // frame.
  if (pouring && !isPouring && ps && ps->gameObject()->activeSelf()) {
    isPouring = true;
    ps->Play();
    PlayEventSound(soundName);
  } else if (!pouring && isPouring) {
    isPouring = false;
    if (ps) ps->Stop();
    StopPourSound(soundName);
  }
}

void PourLiquidDetector::OnDisable() { StopPourSound(soundName); }

ENG_REGISTER(PourLiquidDetector);
