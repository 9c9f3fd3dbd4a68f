/*
 * Passes the game's sound calls on to the sound manager, looking it up on every call so that calls
 * made while there is none are dropped. Music is played and stopped by GameSound key, result
 * sounds by the level result itself.
 */
#include "game/core/game/SoundManagerPort.h"

#include "game/audio/SoundManager.h"
#include "game/core/game/GameEnums.h"

namespace {
template <typename Fn>
void WithSound(Fn&& fn) {
  if (SoundManager* sm = SoundManager::Instance()) fn(*sm);
}
using GameSound = SoundManager::GameSound;
}  // namespace

SoundManagerPort& SoundManagerPort::Get() {
  // Built on first use and kept until the program ends, so the plain pointer stored in GamePorts
  // stays valid.
  static SoundManagerPort port;
  return port;
}

void SoundManagerPort::EnableCollisionSound() { WithSound([](SoundManager& s) { s.EnableCollisionSound(); }); }
void SoundManagerPort::StopCollisionSound() { WithSound([](SoundManager& s) { s.StopCollisionSound(); }); }
void SoundManagerPort::PlayLobbyMusic() { WithSound([](SoundManager& s) { s.PlayFxSound(GameSound::Lobby); }); }
void SoundManagerPort::StopLobbyMusic() { WithSound([](SoundManager& s) { s.StopSound(GameSound::Lobby); }); }
void SoundManagerPort::PlayGameMusic() { WithSound([](SoundManager& s) { s.PlayFxSound(GameSound::BGM); }); }
void SoundManagerPort::StopGameMusic() { WithSound([](SoundManager& s) { s.StopSound(GameSound::BGM); }); }

void SoundManagerPort::PlayResultSound(LevelResult result) {
  if (result == LevelResult::NotDecided) return;  // no sound is keyed to an undecided level
  WithSound([result](SoundManager& s) { s.PlayFxSound(result); });
}

void SoundManagerPort::StopResultSound(LevelResult result) {
  // Matches the check in PlayResultSound: an undecided result never started a sound.
  if (result == LevelResult::NotDecided) return;
  WithSound([result](SoundManager& s) { s.StopSound(result); });
}
