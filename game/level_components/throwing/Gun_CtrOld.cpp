/*
 * Makes the bullet once, then repeats wait, sound and shot in a coroutine, so the first shot comes
 * a full shootTime after start.
 */
#include "game/level_components/throwing/Gun_CtrOld.h"

#include "game/level_components/events/EventSound.h"

void Gun_CtrOld::Start() {
  if (MakeBullet(initplace.Get())) StartCoroutine(ShootRoutine());
}

eng::Routine Gun_CtrOld::ShootRoutine() {
  for (;;) {
    co_await eng::WaitForSeconds{shootTime};
    PlayEventSound(IngameCollisionSound::AudioPistol);
    Fire(true);
  }
}

ENG_REGISTER(Gun_CtrOld);
