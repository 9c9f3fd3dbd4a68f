#pragma once
// Base of level components that react once particles have hit them stayTime times: the report
// after the last one switches this object's collider off (so the hits stop), runs
// InvokeEvent() and plays soundName. With the default of 100 that is the 101st report.
#include "engine/physics/Collider.h"
#include "engine/runtime/MonoBehaviour.h"
#include "engine/serialize/Reflect.h"
#include "game/audio/IngameCollisionSound.h"

class ParticleCollisionStayAbstract : public eng::MonoBehaviour {
  ENG_REFLECT(ParticleCollisionStayAbstract, eng::MonoBehaviour, FIELDS(stayTime, soundName));

 public:
  void OnEnable() override;
  void OnParticleCollision(eng::GameObject& other) override;
  virtual void InvokeEvent() = 0;

  int stayTime = 100;
  IngameCollisionSound soundName = IngameCollisionSound::None;

 protected:
  eng::Ref<eng::Collider> ownCollider;
};
