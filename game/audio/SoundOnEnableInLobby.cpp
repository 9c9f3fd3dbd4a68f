/*
 * Hands soundName to PlayLobbySound on enable, or does nothing without a manager.
 */
#include "game/audio/SoundOnEnableInLobby.h"

#include "game/audio/SoundManager.h"

void SoundOnEnableInLobby::OnEnable() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayLobbySound(soundName);
}

ENG_REGISTER(SoundOnEnableInLobby);
