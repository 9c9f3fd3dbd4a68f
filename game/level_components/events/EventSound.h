#pragma once
// The contact components' way to the sound manager: `None` asks for nothing (and so never
// brings a manager into a scene that has none).
#include "game/audio/IngameCollisionSound.h"
#include "game/audio/SoundManager.h"

inline void PlayEventSound(IngameCollisionSound soundName) {
  if (soundName == IngameCollisionSound::None) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(soundName);
}
