#pragma once
// Plays an in-level sound each time the object is switched on; switching it off stops every
// collision channel.
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class SoundOnEnable : public eng::MonoBehaviour {
  ENG_REFLECT(SoundOnEnable, eng::MonoBehaviour, FIELDS(soundName));

 public:
  void OnEnable() override;
  void OnDisable() override;

  IngameCollisionSound soundName = IngameCollisionSound::None;
};
