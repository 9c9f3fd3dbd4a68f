#include "game/audio/SoundOnEnable.h"

#include "game/audio/SoundManager.h"

void SoundOnEnable::OnEnable() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(soundName);
}

void SoundOnEnable::OnDisable() {
  // While the world is torn down the manager may already be gone.
  if (SoundManager* sound = SoundManager::Instance()) sound->StopCollisionSound();
}

ENG_REGISTER(SoundOnEnable);
