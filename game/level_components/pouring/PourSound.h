#pragma once
// Stopping a collision sound, the counterpart of PlayEventSound: `None` asks for nothing.
#include "game/audio/IngameCollisionSound.h"
#include "game/audio/SoundManager.h"

inline void StopPourSound(IngameCollisionSound soundName) {
  if (soundName == IngameCollisionSound::None) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->StopCollisionSound(soundName);
}
