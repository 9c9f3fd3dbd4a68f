#pragma once
// The game controller's sound calls, played through the sound manager when there is one.
#include "game/core/game/GamePorts.h"

class SoundManagerPort : public IGameSoundPort {
 public:
  static SoundManagerPort& Get();
  void EnableCollisionSound() override;
  void StopCollisionSound() override;
  void PlayLobbyMusic() override;
  void StopLobbyMusic() override;
  void PlayGameMusic() override;
  void StopGameMusic() override;
  void PlayResultSound(LevelResult result) override;
  void StopResultSound(LevelResult result) override;
};
