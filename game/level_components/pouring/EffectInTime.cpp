/*
 * Both StartEffect() overloads go through Play(), which starts the particles and a coroutine that
 * stops them later.
 */
#include "game/level_components/pouring/EffectInTime.h"

#include "game/level_components/events/EventSound.h"

void EffectInTime::StartEffect() {
  Play();
  PlayEventSound(soundName);
}

void EffectInTime::StartEffect(eng::Vector3) { Play(); }

void EffectInTime::Play() {
  if (eng::ParticleSystem* p = ps.Get()) p->Play();
  // The time is passed by value, so changing `duration` later does not move a stop already
  // scheduled.
  StartCoroutine(StopAfter(duration));
}

eng::Routine EffectInTime::StopAfter(float seconds) {
  co_await eng::WaitForSeconds{seconds};
  if (eng::ParticleSystem* p = ps.Get()) p->Stop();
}

ENG_REGISTER(EffectInTime);
