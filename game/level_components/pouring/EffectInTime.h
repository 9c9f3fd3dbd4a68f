#pragma once
// A particle effect that plays for `duration` seconds. Each start schedules its own stop, so an
// earlier stop can end a later start early.
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class EffectInTime : public eng::MonoBehaviour {
  ENG_REFLECT(EffectInTime, eng::MonoBehaviour, FIELDS(ps, duration, soundName), EXTRA());

 public:
  // Plays with the sound.
  void StartEffect();
  // Plays without the sound; the point is not used.
  void StartEffect(eng::Vector3 effectPoint);

  eng::Ref<eng::ParticleSystem> ps;
  float duration = 1;
  IngameCollisionSound soundName = IngameCollisionSound::None;

 private:
  void Play();
  eng::Routine StopAfter(float seconds);

  template <typename B> static void EngReflectExtra_(B& b) {
    b.template Method<static_cast<void (EffectInTime::*)()>(&EffectInTime::StartEffect)>("StartEffect");
  }
};
