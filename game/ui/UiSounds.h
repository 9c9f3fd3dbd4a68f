#pragma once
// The screens' short sounds, played only when the sound manager is already up (screens never
// create it, so tests without audio stay silent).
#include "game/audio/SoundManager.h"

namespace UiSounds {
inline SoundManager* Live() { return SoundManager::Instantiated() ? SoundManager::Instance() : nullptr; }
inline void Button() {
  if (SoundManager* s = Live()) s->PlaySoundButton();
}
inline void Reward() {
  if (SoundManager* s = Live()) s->PlaySoundReward();
}
inline void Spin() {
  if (SoundManager* s = Live()) s->PlaySoundSpin();
}
inline void OverTime() {
  if (SoundManager* s = Live()) s->PlaySoundOverTime();
}
}  // namespace UiSounds
