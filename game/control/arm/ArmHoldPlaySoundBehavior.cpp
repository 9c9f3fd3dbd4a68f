/*
 * Adds a held sound to the arm's press and release. Each override runs the base step first, and
 * without a SoundManager the arm simply stays silent.
 */
#include "game/control/arm/ArmHoldPlaySoundBehavior.h"

#include "game/audio/SoundManager.h"

void ArmHoldPlaySoundBehavior::MouseDown() {
  NewArmBehaviour::MouseDown();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCollisionSound(soundName);
}

void ArmHoldPlaySoundBehavior::MouseUp() {
  NewArmBehaviour::MouseUp();
  if (SoundManager* sound = SoundManager::Instance()) sound->StopCollisionSound(soundName);
}

ENG_REGISTER(ArmHoldPlaySoundBehavior);
