#pragma once
// Plays a lobby jingle each time the object is switched on.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/LobbySound.h"

class SoundOnEnableInLobby : public eng::MonoBehaviour {
  ENG_REFLECT(SoundOnEnableInLobby, eng::MonoBehaviour, FIELDS(soundName));

 public:
  void OnEnable() override;

  LobbySound soundName = LobbySound::AudioNewMission;
};
