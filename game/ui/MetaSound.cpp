/*
 * Passes click and reward sounds to the sound manager, checking that one exists before each call
 * and otherwise staying silent.
 */
#include "game/ui/MetaSound.h"

#include "game/audio/SoundManager.h"

void MetaSound::Button() {
  if (SoundManager::Instantiated()) SoundManager::Instance()->PlaySoundButton();
}

void MetaSound::Reward() {
  if (SoundManager::Instantiated()) SoundManager::Instance()->PlaySoundReward();
}

void MetaSound::RewardClick() {
  if (SoundManager::Instantiated()) SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::RewardClick);
}
